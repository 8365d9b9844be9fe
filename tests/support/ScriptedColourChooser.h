#pragma once

#include "platform/ColourChooser.h"

#include <deque>
#include <optional>
#include <vector>

namespace qv::test {

// Answers colour pickers from a script (closed without a colour once it runs out) and records
// each prompt and starting colour. Installs itself while it lives.
class ScriptedColourChooser : public ColourChooser {
public:
    ScriptedColourChooser() { setColourChooser(this); }
    ~ScriptedColourChooser() override { setColourChooser(nullptr); }

    std::optional<QColor> chooseColour(const QColor& start, const QString& prompt) override {
        prompts.push_back(prompt);
        starts.push_back(start);
        if (script.empty())
            return std::nullopt;
        const std::optional<QColor> answer = script.front();
        script.pop_front();
        return answer;
    }

    std::deque<std::optional<QColor>> script;
    std::vector<QString> prompts;
    std::vector<QColor> starts;
};

} // namespace qv::test
