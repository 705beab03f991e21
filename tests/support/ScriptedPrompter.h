// A prompter for widget tests: answers from queues and records every text it was shown.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "model/Prompter.h"

namespace kizamo {

// A message or box with no queued answer fails the test and gets the negative answer, so a test
// that meets an unexpected question ends instead of waiting for a click.
class ScriptedPrompter : public Prompter {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> saveNames;

    QStringList messages;       // every message text, in order
    QStringList titles;         // the title of each message; empty for the product title
    QStringList prompts;        // every input prompt, in order
    QStringList inputTitles;    // the title of each input box
    QStringList inputDefaults;  // the default text of each input box
    QStringList savePaths;      // the path each save dialog opened with

    Answer message(const QString& text, Buttons buttons = Buttons::Ok) override {
        if (titles.size() < messages.size() + 1) titles << QString();
        messages << text;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message: " << text.toStdString();
            return buttons == Buttons::YesNo      ? Answer::No
                   : buttons == Buttons::OkCancel ? Answer::Cancel
                                                  : Answer::Ok;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Titled boxes take an answer from the queue like any message (OK is the only button).
    void notify(const QString& text, const QString& title, Icon) override {
        titles << title;
        message(text);
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        prompts << prompt;
        inputTitles << title;
        inputDefaults << defaultText;
        if (inputs.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
            return std::nullopt;
        }
        auto answer = inputs.front();
        inputs.pop_front();
        return answer;
    }

    std::optional<QString> saveFileName(const QString& initialPath, const QString&) override {
        savePaths << initialPath;
        if (saveNames.empty()) {
            ADD_FAILURE() << "unexpected save dialog at " << initialPath.toStdString();
            return std::nullopt;
        }
        auto answer = saveNames.front();
        saveNames.pop_front();
        return answer;
    }

    // True when every queued answer was used.
    bool allUsed() const { return answers.empty() && inputs.empty() && saveNames.empty(); }
};

}  // namespace kizamo
