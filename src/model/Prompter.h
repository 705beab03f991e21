// Message boxes, input boxes and file dialogs go through this, so tests can answer them.
#pragma once

#include <QString>
#include <optional>

namespace kizamo {

class Prompter {
public:
    enum class Buttons { Ok, YesNo, OkCancel };
    enum class Answer { Ok, Cancel, Yes, No };
    enum class Icon { Information, Warning };

    virtual ~Prompter() = default;

    // A modal message box captioned with the product title.
    virtual Answer message(const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // A box with only an OK button under its own title (empty: the product title). A prompter
    // that shows no titles takes it as a plain message.
    virtual void notify(const QString& text, const QString& title, Icon icon) {
        (void)title;
        (void)icon;
        message(text);
    }
    // An input box; nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // The save-file dialog; nothing when cancelled.
    virtual std::optional<QString> saveFileName(const QString& initialPath,
                                                const QString& filter) = 0;
};

}  // namespace kizamo
