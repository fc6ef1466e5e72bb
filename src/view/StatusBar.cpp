#include "view/StatusBar.h"

#include "model/Melody.h"
#include "platform/Surface.h"

#include <string>

void StatusBar::SetVisibleSystems(std::int16_t first, std::int16_t last) {
    m_firstVisibleSystem = first;
    m_lastVisibleSystem = last;
}

void StatusBar::Paint(Surface& surface) const {
    // The text is written without a background of its own, over the window colour that the
    // bar is cleared to; the brush is the bar's own while it paints.
    const Colour previousBrush = surface.selectBrush(Colour::Window);
    surface.moveTo(2, 2);
    if (!m_melody.melodyOpen()) {
        surface.textFromCurrentPosition("No Melody is being Edited.");
    } else if (m_melody.scoreDisplay() == ScoreDisplay::Score) {
        surface.textFromCurrentPosition("Score display - No editing");
    } else {
        surface.textFromCurrentPosition("Current part: ");
        surface.textFromCurrentPosition(m_melody.parts().at(m_melody.currentPart()).name());
        surface.textFromCurrentPosition(", Staves ");
        surface.textFromCurrentPosition(std::to_string(m_firstVisibleSystem) + "-" +
                                        std::to_string(m_lastVisibleSystem));
    }
    std::string second = m_melody.melodyOpen() ? m_noteInput : std::string();
    if (!m_zoom.isActualSize())
        second.append(second.empty() ? "" : ", ")
            .append("Zoom " + std::to_string(m_zoom.percent()) + " %");
    if (!second.empty()) {
        surface.moveTo(2, 17);
        surface.textFromCurrentPosition(second);
    }
    surface.selectBrush(previousBrush);
}
