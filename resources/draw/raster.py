"""Small 1-bit raster toolkit for drawing the artwork.

Shapes are drawn on a supersampled canvas in pixel coordinates (pixel (c, r) covers the
square [c, c+1) x [r, r+1)) and reduced to black and white by coverage, which gives clean
engraved-looking edges at these tiny sizes. Exact one-pixel work (stems, lines) is done
afterwards on the Bitmap itself.
"""

import math

SUPERSAMPLE = 8


class Bitmap:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.rows = [[0] * width for _ in range(height)]

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.rows[y][x]
        return 0

    def set(self, x, y, value=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = value

    def hline(self, x0, x1, y, value=1):
        for x in range(x0, x1 + 1):
            self.set(x, y, value)

    def vline(self, x, y0, y1, value=1):
        for y in range(y0, y1 + 1):
            self.set(x, y, value)

    def fill(self, x0, y0, x1, y1, value=1):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, value)

    def stamp(self, other, dx=0, dy=0):
        """Black of `other`, moved by (dx, dy), is added to this bitmap (the AND of pictures)."""
        for y in range(other.height):
            for x in range(other.width):
                if other.rows[y][x]:
                    self.set(x + dx, y + dy)

    def black(self):
        return [(x, y) for y in range(self.height) for x in range(self.width) if self.rows[y][x]]

    def write_pbm(self, path, comment):
        with open(path, "w") as f:
            f.write("P1\n# %s\n%d %d\n" % (comment, self.width, self.height))
            for row in self.rows:
                f.write(" ".join(str(v) for v in row) + "\n")


class Canvas:
    """A supersampled drawing area; `paint` value 1 draws black, 0 erases."""

    def __init__(self, width, height, ss=SUPERSAMPLE):
        self.width = width
        self.height = height
        self.ss = ss
        self.sub = bytearray(width * ss * height * ss)

    def _region(self, x0, y0, x1, y1, inside, value):
        ss = self.ss
        sw = self.width * ss
        i0 = max(0, int(math.floor(x0 * ss)))
        i1 = min(sw, int(math.ceil(x1 * ss)))
        j0 = max(0, int(math.floor(y0 * ss)))
        j1 = min(self.height * ss, int(math.ceil(y1 * ss)))
        for j in range(j0, j1):
            y = (j + 0.5) / ss
            base = j * sw
            for i in range(i0, i1):
                if inside((i + 0.5) / ss, y):
                    self.sub[base + i] = value

    def ellipse(self, cx, cy, rx, ry, angle=0.0, value=1):
        """Filled ellipse; angle in degrees, positive turns the long axis clockwise on screen."""
        a = math.radians(angle)
        ca, sa = math.cos(a), math.sin(a)
        r = max(rx, ry)

        def inside(x, y):
            dx, dy = x - cx, y - cy
            u = dx * ca + dy * sa
            v = -dx * sa + dy * ca
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

        self._region(cx - r, cy - r, cx + r, cy + r, inside, value)

    def disc(self, cx, cy, radius, value=1):
        self.ellipse(cx, cy, radius, radius, 0.0, value)

    def polygon(self, points, value=1):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            hit = False
            n = len(points)
            for k in range(n):
                (xa, ya), (xb, yb) = points[k], points[(k + 1) % n]
                if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    hit = not hit
            return hit

        self._region(min(xs), min(ys), max(xs), max(ys), inside, value)

    def line(self, x0, y0, x1, y1, width, value=1):
        """A straight stroke with round ends."""
        self.stroke([(x0, y0), (x1, y1)], [width, width], value)

    def stroke(self, points, widths, value=1, step=0.08):
        """A smooth stroke through `points` (Catmull-Rom), its width varying from point to point."""
        pts = [points[0]] + list(points) + [points[-1]]
        ws = [widths[0]] + list(widths) + [widths[-1]]
        for k in range(1, len(pts) - 2):
            p0, p1, p2, p3 = pts[k - 1], pts[k], pts[k + 1], pts[k + 2]
            w0, w1, w2, w3 = ws[k - 1], ws[k], ws[k + 1], ws[k + 2]
            length = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
            n = max(1, int(length / step))
            for s in range(n + 1):
                t = s / n
                x = _catmull(p0[0], p1[0], p2[0], p3[0], t)
                y = _catmull(p0[1], p1[1], p2[1], p3[1], t)
                w = max(0.2, w1 + (w2 - w1) * t)
                self.disc(x, y, w / 2.0, value)

    def bitmap(self, threshold=0.5):
        ss = self.ss
        sw = self.width * ss
        out = Bitmap(self.width, self.height)
        need = threshold * ss * ss
        for r in range(self.height):
            for c in range(self.width):
                total = 0
                for j in range(r * ss, (r + 1) * ss):
                    base = j * sw + c * ss
                    total += sum(self.sub[base : base + ss])
                if total >= need:
                    out.rows[r][c] = 1
        return out


def _catmull(a, b, c, d, t):
    return 0.5 * (
        2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (-a + 3 * b - 3 * c + d) * t ** 3
    )
