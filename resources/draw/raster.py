"""Small raster toolkit for drawing the artwork.

Shapes are drawn on a supersampled canvas in pixel coordinates of the 1x picture (pixel
(c, r) covers the square [c, c+1) x [r, r+1)), whatever the scale the canvas draws at. At
1x they are reduced to black and white by coverage, which gives clean engraved-looking
edges at these tiny sizes; at larger scales the coverage is kept as grey (a Greymap).
Exact one-pixel work (stems, lines) is done on the Bitmap or Greymap itself, where a 1x
pixel covers a block of scale x scale pixels.
"""

import math

SUPERSAMPLE = 8


def supersample(scale):
    """Samples per pixel side: about the same number per 1x pixel at every scale."""
    return SUPERSAMPLE if scale == 1 else max(4, 16 // scale)


class Bitmap:
    scale = 1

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

    def stamp_canvas(self, canvas, threshold=0.5):
        self.stamp(canvas.bitmap(threshold))

    def black(self):
        return [(x, y) for y in range(self.height) for x in range(self.width) if self.rows[y][x]]

    def inverted(self):
        out = Bitmap(self.width, self.height)
        out.rows = [[1 - v for v in row] for row in self.rows]
        return out

    def write(self, path, comment):
        with open(path, "w") as f:
            f.write("P1\n# %s\n%d %d\n" % (comment, self.width, self.height))
            for row in self.rows:
                f.write(" ".join(str(v) for v in row) + "\n")


class Greymap:
    """A picture drawn at `scale`: width and height are the 1x picture's, in whose pixel
    coordinates it is drawn; `coverage` holds (width * scale) x (height * scale) bytes,
    0 white to 255 black."""

    def __init__(self, width, height, scale):
        self.width = width
        self.height = height
        self.scale = scale
        self.pw = width * scale
        self.ph = height * scale
        self.coverage = bytearray(self.pw * self.ph)

    def fill(self, x0, y0, x1, y1, value=1):
        """The 1x pixels x0..x1, y0..y1 (inclusive) made black (value 1) or white."""
        s = self.scale
        i0, i1 = max(0, x0 * s), min(self.pw, (x1 + 1) * s)
        if i1 <= i0:
            return
        run = bytes([255 * value]) * (i1 - i0)
        for j in range(max(0, y0 * s), min(self.ph, (y1 + 1) * s)):
            self.coverage[j * self.pw + i0 : j * self.pw + i1] = run

    def set(self, x, y, value=1):
        self.fill(x, y, x, y, value)

    def hline(self, x0, x1, y, value=1):
        self.fill(x0, y, x1, y, value)

    def vline(self, x, y0, y1, value=1):
        self.fill(x, y0, x, y1, value)

    def stamp(self, other, dx=0, dy=0):
        """`other`, drawn at the same scale and moved by (dx, dy) 1x pixels, laid over this."""
        s = self.scale
        for j in range(other.ph):
            y = j + dy * s
            if not 0 <= y < self.ph:
                continue
            for i in range(other.pw):
                x = i + dx * s
                v = other.coverage[j * other.pw + i]
                if v and 0 <= x < self.pw and v > self.coverage[y * self.pw + x]:
                    self.coverage[y * self.pw + x] = v

    def stamp_canvas(self, canvas, threshold=0.5):
        """The canvas's coverage laid over this; the 1x threshold does not apply to grey."""
        for k, v in enumerate(canvas.coverage()):
            if v > self.coverage[k]:
                self.coverage[k] = v

    def inverted(self):
        out = Greymap(self.width, self.height, self.scale)
        out.coverage = bytearray(255 - v for v in self.coverage)
        return out

    def write(self, path, comment):
        """A binary PGM (white 255, black 0, as viewers show it), without the comment."""
        del comment
        with open(path, "wb") as f:
            f.write(b"P5\n%d %d\n255\n" % (self.pw, self.ph))
            f.write(bytes(255 - v for v in self.coverage))


def picture(width, height, scale):
    return Bitmap(width, height) if scale == 1 else Greymap(width, height, scale)


class Canvas:
    """A supersampled drawing area in 1x pixel coordinates, drawn at `scale`; `paint`
    value 1 draws black, 0 erases."""

    def __init__(self, width, height, ss=None, scale=1):
        self.width = width
        self.height = height
        self.scale = scale
        self.ss = ss if ss is not None else supersample(scale)
        self.sw = width * scale * self.ss
        self.sh = height * scale * self.ss
        self.sub = bytearray(self.sw * self.sh)

    @staticmethod
    def over(target, ss=None):
        """A canvas the size and scale of `target`."""
        return Canvas(target.width, target.height, ss if target.scale == 1 else None, target.scale)

    def _rows(self, y0, y1):
        """The sample rows between y0 and y1 (canvas units) with their centres."""
        ss = self.ss
        for j in range(max(0, int(math.floor(y0 * ss))), min(self.sh, int(math.ceil(y1 * ss)))):
            yield j, (j + 0.5) / ss

    def _span(self, j, lo, hi, value):
        """Samples lo..hi-1 of row j set to value."""
        lo, hi = max(0, lo), min(self.sw, hi)
        if hi > lo:
            self.sub[j * self.sw + lo : j * self.sw + hi] = bytes([value]) * (hi - lo)

    def _first_at_or_after(self, x):
        """The first sample whose centre is at or right of x."""
        ss = self.ss
        i = int(math.ceil(x * ss - 0.5))
        while (i + 0.5) / ss < x:
            i += 1
        while (i - 0.5) / ss >= x:
            i -= 1
        return i

    def ellipse(self, cx, cy, rx, ry, angle=0.0, value=1):
        """Filled ellipse; angle in degrees, positive turns the long axis clockwise on screen."""
        k = self.scale
        cx, cy, rx, ry = cx * k, cy * k, rx * k, ry * k
        a = math.radians(angle)
        ca, sa = math.cos(a), math.sin(a)
        r = max(rx, ry)
        ss = self.ss

        def inside(x, y):
            dx, dy = x - cx, y - cy
            u = dx * ca + dy * sa
            v = -dx * sa + dy * ca
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

        # Each row of the ellipse is one run; the quadratic finds it, the exact test
        # settles its ends.
        qa = (ca / rx) ** 2 + (sa / ry) ** 2
        i_min = max(0, int(math.floor((cx - r) * ss)))
        i_max = min(self.sw, int(math.ceil((cx + r) * ss))) - 1
        for j, y in self._rows(cy - r, cy + r):
            dy = y - cy
            qb = 2 * dy * ca * sa * (1 / rx ** 2 - 1 / ry ** 2)
            qc = dy * dy * ((sa / rx) ** 2 + (ca / ry) ** 2) - 1.0
            disc = qb * qb - 4 * qa * qc
            if disc < 0:
                root = -qb / (2 * qa)
                lo = hi = int(round((cx + root) * ss - 0.5))
                if not (i_min <= lo <= i_max and inside((lo + 0.5) / ss, y)):
                    continue
            else:
                d = math.sqrt(disc)
                lo = max(i_min, int(math.floor((cx + (-qb - d) / (2 * qa)) * ss - 0.5)))
                hi = min(i_max, int(math.ceil((cx + (-qb + d) / (2 * qa)) * ss - 0.5)))
                while lo <= hi and not inside((lo + 0.5) / ss, y):
                    lo += 1
                while hi >= lo and not inside((hi + 0.5) / ss, y):
                    hi -= 1
                if lo > hi:
                    continue
            while lo > i_min and inside((lo - 0.5) / ss, y):
                lo -= 1
            while hi < i_max and inside((hi + 1.5) / ss, y):
                hi += 1
            self._span(j, lo, hi + 1, value)

    def disc(self, cx, cy, radius, value=1):
        self.ellipse(cx, cy, radius, radius, 0.0, value)

    def polygon(self, points, value=1):
        k = self.scale
        points = [(x * k, y * k) for x, y in points]
        ys = [p[1] for p in points]
        n = len(points)
        # A sample is inside when an odd number of edges cross its row to its right: the
        # runs between the first and second crossing, the third and fourth, and so on.
        for j, y in self._rows(min(ys), max(ys)):
            crossings = []
            for e in range(n):
                (xa, ya), (xb, yb) = points[e], points[(e + 1) % n]
                if (ya > y) != (yb > y):
                    crossings.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for t in range(0, len(crossings) - 1, 2):
                # Samples with centre in [a, b): at or after a, and before b.
                self._span(j, self._first_at_or_after(crossings[t]), self._first_at_or_after(crossings[t + 1]),
                           value)

    def line(self, x0, y0, x1, y1, width, value=1):
        """A straight stroke with round ends."""
        self.stroke([(x0, y0), (x1, y1)], [width, width], value)

    def stroke(self, points, widths, value=1):
        """A smooth stroke through `points` (Catmull-Rom), its width varying from point to point."""
        # Discs about two thirds of a sample apart; 1x keeps its fixed step.
        step = 0.08 if self.scale == 1 else 0.64 / (self.ss * self.scale)
        pts = [points[0]] + list(points) + [points[-1]]
        ws = [widths[0]] + list(widths) + [widths[-1]]
        for k in range(1, len(pts) - 2):
            p0, p1, p2, p3 = pts[k - 1], pts[k], pts[k + 1], pts[k + 2]
            w1, w2 = ws[k], ws[k + 1]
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
        sw = self.sw
        out = Bitmap(self.width * self.scale, self.height * self.scale)
        need = threshold * ss * ss
        for r in range(out.height):
            for c in range(out.width):
                total = 0
                for j in range(r * ss, (r + 1) * ss):
                    base = j * sw + c * ss
                    total += sum(self.sub[base : base + ss])
                if total >= need:
                    out.rows[r][c] = 1
        return out

    def coverage(self):
        """The canvas at its scale as bytes, 0 white to 255 black."""
        ss = self.ss
        sw = self.sw
        pw, ph = self.width * self.scale, self.height * self.scale
        out = bytearray(pw * ph)
        full = ss * ss
        for r in range(ph):
            rows = [self.sub[j * sw : (j + 1) * sw] for j in range(r * ss, (r + 1) * ss)]
            for c in range(pw):
                total = 0
                for row in rows:
                    total += sum(row[c * ss : (c + 1) * ss])
                if total:
                    out[r * pw + c] = (255 * total + full // 2) // full
        return out


def _catmull(a, b, c, d, t):
    return 0.5 * (
        2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (-a + 3 * b - 3 * c + d) * t ** 3
    )
