#include "host/CommandTable.h"

#include <stdexcept>

namespace qv {

void CommandTable::add(CommandRow row) {
    if (row.name.isEmpty() || find(row.name))
        throw std::logic_error("command added twice or without a name: " + row.name.toStdString());
    if (!row.tool.isEmpty() && findTool(row.tool))
        throw std::logic_error("toolbar item given two commands: " + row.tool.toStdString());
    rows_.push_back(std::move(row));
}

void CommandTable::addDefault(CommandRow row) {
    if (!find(row.name))
        add(std::move(row));
}

const CommandRow* CommandTable::find(const QString& name) const {
    for (const CommandRow& r : rows_)
        if (r.name == name)
            return &r;
    return nullptr;
}

const CommandRow* CommandTable::findTool(const QString& tool) const {
    for (const CommandRow& r : rows_)
        if (!r.tool.isEmpty() && r.tool.compare(tool, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

CommandRow toolCommand(const QString& tool, std::function<bool()> run, std::function<bool()> ready) {
    return CommandRow{tool, tool, std::move(run), {}, std::move(ready)};
}

} // namespace qv
