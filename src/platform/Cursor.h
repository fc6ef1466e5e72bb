#pragma once

/// A mouse cursor made by the CursorHost. Opaque: only the host that made it can show it.
class Cursor {
  public:
    virtual ~Cursor() = default;
};
