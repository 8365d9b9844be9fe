#include "preferences/PreferenceTable.h"

namespace qv {

void applyPreferenceTableDefaults(Globals& g) {
    g.applyDefaultColours();
    for (const Preference& p : kPreferences) {
        if (!p.hasDefault)
            continue;
        switch (p.type) {
        case PreferenceType::Colour:
            break;
        case PreferenceType::Switch:
            g.*p.flag = p.flagDefault;
            if (p.twin)
                g.*p.twin = p.flagDefault ? 1 : 0;
            break;
        case PreferenceType::Number:
            g.*p.number = p.numberDefault;
            break;
        case PreferenceType::Text:
        case PreferenceType::Footer:
            g.*p.text = QString::fromUtf8(p.textDefault);
            break;
        case PreferenceType::SearchTime:
        case PreferenceType::KeptFooter:
            break;
        }
    }
    // The search-time word keeps what it holds; the search time starts at the first word's.
    g.searchtime = kSearchTimes[0].time;
}

int searchTimeOf(const QString& word, int current) {
    for (const SearchTimeWord& s : kSearchTimes)
        if (word.compare(QLatin1String(s.word), Qt::CaseInsensitive) == 0)
            return s.time;
    return current;
}

} // namespace qv
