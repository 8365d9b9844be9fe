// Prints the sample puzzles of the Help menu's samples file: a few crosswords built from
// real words by the placement engine with a fixed random seed, printed through the
// program's own report with their answer sheets, into one PDF file.

#include "SampleBook.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "kinds/PuzzleReport.h"
#include "kinds/Instruct.h"
#include "report/PdfPrinting.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

#include <climits>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

using namespace qv;

namespace {

struct Entry {
    const char* word;
    const char* clue;
};

struct Sample {
    int kind;          // puzzle kind: 1 standard, 4 no-peeky
    int columns;
    int rows;
    unsigned long long seed;
    std::vector<Entry> entries;
    int blackouts;     // grid style
    int hints;
    int cluecolumns;
    int solutiontype;  // answer sheet style
    bool wordlist;
    bool colour;
};

const Sample kAnimals{1, 17, 17, 20240611ULL,
                      {{"ELEPHANT", "Large grey animal with a trunk"},
                       {"GIRAFFE", "The tallest animal on the savanna"},
                       {"DOLPHIN", "Clever sea mammal that whistles and clicks"},
                       {"PENGUIN", "Bird that swims well but cannot fly"},
                       {"KANGAROO", "Hopping animal that carries its young in a pouch"},
                       {"TORTOISE", "Slow reptile that carries its home on its back"},
                       {"OWL", "Night bird that hoots"},
                       {"RABBIT", "Long-eared animal that lives in a burrow"},
                       {"ZEBRA", "Horse-like animal with black and white stripes"},
                       {"SQUIRREL", "Bushy-tailed climber that buries nuts for winter"},
                       {"CAMEL", "Desert animal with one or two humps"},
                       {"OCTOPUS", "Sea creature with eight arms"},
                       {"HEDGEHOG", "Small animal covered in spines"},
                       {"BEAVER", "Builder of dams across rivers"},
                       {"PARROT", "Colourful bird that can copy speech"},
                       {"TIGER", "Large striped cat of the jungle"},
                       {"LIZARD", "Small reptile that basks in the sun"},
                       {"SALMON", "Fish that swims upstream to lay its eggs"}},
                      0, 0, 2, 1, true, false};

const Sample kWeather{1, 17, 17, 7031ULL,
                      {{"RAINBOW", "Arc of colours after a shower"},
                       {"THUNDER", "Loud rumble that follows lightning"},
                       {"SNOWFLAKE", "Six-sided crystal of frozen water"},
                       {"DROUGHT", "A long time without rain"},
                       {"FOG", "Low cloud that hides the view"},
                       {"HURRICANE", "Violent tropical storm with very strong winds"},
                       {"TEMPERATURE", "How hot or cold it is"},
                       {"BREEZE", "A gentle wind"},
                       {"HAIL", "Balls of ice that fall from clouds"},
                       {"FORECAST", "Prediction of tomorrow's weather"},
                       {"DRIZZLE", "Very light rain"},
                       {"SUNSHINE", "Bright light from a clear sky"},
                       {"CLOUD", "White or grey mass floating in the sky"},
                       {"FROST", "Icy coating on a cold morning"},
                       {"UMBRELLA", "It keeps you dry in the rain"}},
                      1, 1, 1, 0, false, true};

const Sample kKitchen{4, 15, 15, 99ULL,
                      {{"TEA-TOWEL", "Cloth for drying the dishes"},
                       {"SAUCEPAN", "Cooking pot with a long handle"},
                       {"KETTLE", "It boils water for tea"},
                       {"OVEN", "Where a cake is baked"},
                       {"SPATULA", "Flat tool for turning pancakes"},
                       {"BLENDER", "Machine that turns fruit into a smoothie"},
                       {"TOASTER", "It browns slices of bread"},
                       {"COLANDER", "Bowl with holes for draining pasta"},
                       {"FRIDGE", "Keeps food cold"},
                       {"LADLE", "Deep spoon for serving soup"},
                       {"TEAPOT", "Vessel for brewing tea"},
                       {"GRATER", "Tool that shreds cheese"},
                       {"APRON", "Worn to keep clothes clean while cooking"},
                       {"PLATE", "Flat dish that food is served on"}},
                      1, 2, 2, 2, true, false};

// The print settings a teacher would start from, as the preferences give them.
void printDefaults(Globals& g) {
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.headingtype = 0;
    g.numbersize = 8;
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.PrintLanguage = QStringLiteral("Default");
    g.printpuzzle = true;
    g.printclues = true;
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Quorvane sample - Page *PageNumber*");
    g.PrintDate = true;
    g.printsolution = true;
    g.answerlength = true;
    g.wordlisttype = 1;
    g.lettercase = 1;
    g.preview = 0;
}

// Lays a sample's words out through the engine, word by word as they are typed, from one
// random seed. Returns the number of words that found no place.
int layOut(const Sample& s, unsigned long long seed) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.applyDefaultColours();
    setRandomSource(std::make_unique<SystemRandom>(seed));
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = s.columns;
    g.yzone = s.rows;
    g.startpos = 0;
    for (const Entry& e : s.entries) {
        ++g.wcnt;
        g.words(g.wcnt) = QString::fromUtf8(e.word);
        g.clues(g.wcnt) = QString::fromUtf8(e.clue);
        g.Setwords();
    }
    return g.ucnt;
}

// Builds a sample's crossword and sets its print options. The seeds from the sample's own
// onwards are tried in turn and the first layout that places every word is kept (or the
// fullest of a bounded number of tries), so the file is the same on every build.
int buildSample(const Sample& s) {
    constexpr int kTries = 200;
    unsigned long long best = s.seed;
    int fewest = INT_MAX;
    for (int i = 0; i < kTries && fewest > 0; ++i) {
        const int unused = layOut(s, s.seed + static_cast<unsigned long long>(i));
        if (unused < fewest) {
            fewest = unused;
            best = s.seed + static_cast<unsigned long long>(i);
        }
    }
    const int unused = layOut(s, best);
    Globals& g = globals();
    printDefaults(g);
    g.worksheet = kindFromCode(s.kind);
    g.blackouts = s.blackouts;
    g.hints = s.hints;
    g.cluecolumns = s.cluecolumns;
    g.solutiontype = s.solutiontype;
    g.printwordlist = s.wordlist;
    g.printpuzzcolour = s.colour;
    // The no-peeky sheet tells the solver nothing of the answers' lengths.
    g.answerlength = s.kind != 4;
    Instruct(globals());
    return unused;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_samples OUTPUT.pdf\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    samples::SampleBook book(out, defaultPdfLayout());
    if (!book.isOpen()) {
        std::fprintf(stderr, "qv_samples: cannot write %s\n", argv[1]);
        return 1;
    }
    int n = 0;
    for (const Sample* s : {&kAnimals, &kWeather, &kKitchen}) {
        ++n;
        const int unused = buildSample(*s);
        if (unused > 0) {
            // The sample still prints; the build log names the words it lacks.
            std::fprintf(stderr, "qv_samples: %d word(s) of sample %d found no place:", unused, n);
            for (int k = 1; k <= globals().ucnt; ++k)
                std::fprintf(stderr, " %s", qPrintable(globals().ulist(k)));
            std::fprintf(stderr, "\n");
        }
        PuzzleReport report([&book] { return book.platform(); }, globals());
        report.Run(false);
    }
    resetGlobals();
    if (!book.finish()) {
        std::fprintf(stderr, "qv_samples: cannot finish %s\n", argv[1]);
        return 1;
    }
    return 0;
}
