#pragma once

/// Whether a window or a control takes input.
enum class Enabled { No, Yes };
