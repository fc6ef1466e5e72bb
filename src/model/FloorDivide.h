#pragma once

/// The quotient rounded towards minus infinity, as staff positions and pixel grids need it
/// where they run above or left of zero; `denominator` is positive.
[[nodiscard]] constexpr int floorDivide(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return numerator % denominator < 0 ? quotient - 1 : quotient;
}
