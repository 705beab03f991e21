// The program's message boxes, input boxes and save-file dialog, in Japanese, over Qt's dialogs.
#pragma once

#include "model/Prompter.h"

namespace kizamo {

class QtPrompter : public Prompter {
public:
    Answer message(const QString& text, Buttons buttons = Buttons::Ok) override;
    void notify(const QString& text, const QString& title, Icon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> saveFileName(const QString& initialPath, const QString& filter) override;
};

}  // namespace kizamo
