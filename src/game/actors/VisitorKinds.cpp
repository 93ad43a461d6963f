/*
 * Holds the fixed table of idle motions and drawing order, looked up by kind, with a default entry
 * for a number outside it.
 */
#include "game/actors/VisitorKinds.h"

namespace verdantia {
namespace {

constexpr VisitorKind kUnknownKind;

// The row number is the kind, so reordering rows gives visitors each other's motions: row 0
// belongs to the pictures "visitor01". A row too few still compiles and leaves a last kind with
// the default values; a row too many does not. An empty {} is a limb without a motion of its own.
// The body has z 3, so a head with z 1 is drawn behind it.
constexpr VisitorKind kKinds[kVisitorKindCount] = {
    // body step; motions of the head, arm 1 and arm 2; their z orders
    {0.6f, Swing(-2, 0, 0.6f), Swing(1, 0, 0.3f), Swing(1, 0, 0.3f), 5, 4, 2},
    {0.8f, Swing(4, 0, 0.8f), Swing(-2, 2, 1.6f), Swing(4, -2, 0.4f), 5, 7, 2},
    {0.7f, Swing(-3, 2, 0.7f), Swing(-3, 0, 0.7f), Swing(-3, 0, 0.7f), 5, 7, 2},
    {0.8f, Swing(3, -1, 0.8f), Swing(-2, 2, 0.8f), Swing(-2, 2, 0.8f), 5, 7, 2},
    {0.6f, Swing(-2, 2, 0.6f), Swing(2, -2, 0.35f), Swing(10, 0, 0.35f), 5, 7, 2},
    {0.5f, Swing(-1, 3, 1), Swing(-1, 3, 1), {}, 5, 4, 2},
    {0.8f, Swing(-3, 1, 1.4f), Swing(-1, 0, 0.6f), Swing(-1, 0, 0.6f), 1, 4, 2},
    {0.7f, Swing(-1, 1, 0.35f), Swing(-3, 2, 0.7f), Swing(2, 0, 1.4f), 5, 7, 2},
    {0.5f, Swing(2, -1, 0.5f), Swing(4, 0, 0.5f), Swing(-4, 0, 0.5f), 5, 4, 2},
    {0.6f, Swing(-3, 1, 0.6f), {}, Swing(-3, 0, 0.5f), 5, 4, 2},
    {0.5f, Swing(-2, 3, 0.5f), Swing(-2, 3, 0.5f), Swing(5, 0, 0.5f), 5, 4, 2},
    {0.7f, Swing(-5, 0, 0.7f), Swing(-5, 0, 0.7f), Swing(6, 0, 0.7f), 5, 4, 2},
    {0.6f, Swing(4, 0, 0.7f), Swing(-1, 0, 0.7f), Swing(5, 0, 0.7f), 5, 4, 2},
    {0.4f, Swing(2, 0, 0.8f), Swing(4, 0, 0.4f), Swing(-5, 0, 0.4f), 5, 2, 2},
    {0.8f, Swing(-2, 3, 1.6f), Swing(-2, 0, 0.8f), Swing(-2, 0, 0.8f), 1, 4, 2},
    {0.5f, Swing(2, -1, 0.5f), Swing(-1, 0, 0.4f), Swing(4, 0, 0.4f), 5, 4, 2},
    {0.4f, Swing(-2, 1, 0.8f), Swing(-5, 0, 0.8f), Swing(6, 0, 0.8f), 5, 2, 2},
    {0.5f, Swing(-2, 1, 0.5f), Swing(-4, 2, 0.5f), Swing(5, 0, 0.5f), 5, 4, 4},
    {0.7f, Swing(-3, 2, 1.4f), Swing(4, -2, 0.7f), Swing(-4, 2, 0.7f), 5, 4, 2},
    {0.6f, Swing(4, -1, 1.2f), Swing(5, -1, 0.6f), Swing(-3, 1, 0.6f), 5, 2, 2},
};

} // namespace

// Kinds 0 to 19 are in the table; -1 or 20 gets the default entry. The reference is to static data
// and stays valid.
const VisitorKind& GetVisitorKind(int kind) {
    return kind >= 0 && kind < kVisitorKindCount ? kKinds[kind] : kUnknownKind;
}

} // namespace verdantia
