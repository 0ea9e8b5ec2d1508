/// The program's title lines, drawn as graphic text above pixel row 145 over
/// whatever background the calling screen has filled in.
#pragma once

namespace tarno::platform {
class Screen;
}

namespace tarno::ui {

/// Draws the program's name in two lines, the platform note and the version
/// label. Clears nothing and leaves the text colour alone.
void drawTitle(platform::Screen& screen);

}  // namespace tarno::ui
