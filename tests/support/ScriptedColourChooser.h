#pragma once

#include "platform/ColourChooser.h"

#include <deque>
#include <optional>
#include <vector>

namespace qv::test {

// Answers the colour chooser from a script of colours (nothing = left without choosing; so
// does a script that has run out) and records every prompt and starting colour. Installs
// itself on construction and restores the headless chooser when destroyed.
class ScriptedColourChooser : public ColourChooser {
public:
    ScriptedColourChooser() { setColourChooser(this); }
    ~ScriptedColourChooser() override { setColourChooser(nullptr); }

    void choose(std::optional<QColor> colour) { script.push_back(colour); }

    std::optional<QColor> chooseColour(const QString& prompt, const QColor& start) override {
        prompts.push_back(prompt);
        starts.push_back(start);
        if (script.empty())
            return std::nullopt;
        auto c = script.front();
        script.pop_front();
        return c;
    }

    std::deque<std::optional<QColor>> script;
    std::vector<QString> prompts;
    std::vector<QColor> starts;
};

} // namespace qv::test
