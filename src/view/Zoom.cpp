#include "view/Zoom.h"

#include "model/FloorDivide.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array steps{100, 150, 200, 300, 400};

} // namespace

bool Zoom::isLargest() const {
    return m_percent == steps.back();
}

Zoom Zoom::in() const {
    const auto above = std::upper_bound(steps.begin(), steps.end(), int(m_percent));
    return above == steps.end() ? *this : Zoom(*above);
}

Zoom Zoom::out() const {
    const auto at = std::lower_bound(steps.begin(), steps.end(), int(m_percent));
    return at == steps.begin() ? *this : Zoom(*(at - 1));
}

int Zoom::toScore(int device) const {
    // The last score pixel that begins at or before the device pixel: the largest p with
    // floor(p * z) <= device, that is p * z < device + 1.
    return -floorDivide(-(device + 1) * 100, m_percent) - 1;
}

int Zoom::toDevice(int score) const {
    return floorDivide(score * m_percent, 100);
}

int Zoom::scoreExtent(int device) const {
    return -floorDivide(-device * 100, m_percent);
}
