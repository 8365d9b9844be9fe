#include "host/CommandTable.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace qv {

CommandTable::CommandTable(std::vector<CommandRow> rows) : rows_(std::move(rows)) {
    // The rows are taken as they were made, not copied one by one into a growing table.
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        const auto earlier = std::span(rows_.begin(), row);
        if (row->name.isEmpty() ||
            std::any_of(earlier.begin(), earlier.end(), [&](const CommandRow& r) { return r.name == row->name; }))
            throw std::logic_error("command given twice or without a name: " + row->name.toStdString());
        if (row->tool.name && std::any_of(earlier.begin(), earlier.end(), [&](const CommandRow& r) {
                return r.tool.name && QLatin1String(r.tool.name).compare(QLatin1String(row->tool.name), Qt::CaseInsensitive) == 0;
            }))
            throw std::logic_error(std::string("toolbar item given two commands: ") + row->tool.name);
    }
}

const CommandRow* CommandTable::find(const QString& name) const {
    for (const CommandRow& r : rows_)
        if (r.name == name)
            return &r;
    return nullptr;
}

const CommandRow* CommandTable::findTool(const QString& tool) const {
    for (const CommandRow& r : rows_)
        if (r.tool.name && tool.compare(QLatin1String(r.tool.name), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace qv
