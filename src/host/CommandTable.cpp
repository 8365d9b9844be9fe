#include "host/CommandTable.h"

#include <stdexcept>

namespace qv {

CommandTable::CommandTable(std::vector<CommandRow> rows) : rows_(std::move(rows)) {
    // The rows are taken as they were made. Each look-up finds the first row of a name or a
    // toolbar item, so a row it does not find is one given again after an earlier row.
    for (const CommandRow& row : rows_) {
        if (row.name.isEmpty() || find(row.name) != &row)
            throw std::logic_error("command given twice or without a name: " + row.name.toStdString());
        if (row.tool.name && findTool(QLatin1String(row.tool.name)) != &row)
            throw std::logic_error(std::string("toolbar item given two commands: ") + row.tool.name);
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
