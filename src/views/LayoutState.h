// Which pane of the main window is enlarged: the views draw their grid by it.
#pragma once

namespace kizamo {

enum class LayoutState { Standard = 0, ThreeDEnlarged = 1, FrontEnlarged = 2, TopEnlarged = 3 };

}  // namespace kizamo
