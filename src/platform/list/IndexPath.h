#pragma once

#include <QtGlobal> // Without it, moc cannot read <compare>.

#include <compare>

/// The place of a row in a table. In a table of one section, write `{.row = 3}`.
struct IndexPath {
    int section = 0;
    int row = 0;

    auto operator<=>(const IndexPath&) const = default; // NOLINT(modernize-use-nullptr): it compares with 0.
};
