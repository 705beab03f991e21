// The texts of the operation guide "操作ナビ": what the control under the pointer does.
#pragma once

#include <QString>
#include <optional>

namespace kizamo {

struct NavigationMessage {
    QString bottom;      // helptext0: what the control is for
    QString leftClick;   // Helptext1
    QString rightClick;  // helptext2
};

// Message `number`; nothing for a number the guide does not know, which then changes nothing.
std::optional<NavigationMessage> NavigationMessageFor(int number);

}  // namespace kizamo
