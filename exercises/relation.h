// SPDX-License-Identifier: GPL-3.0-or-later
// A value worked out from the answers typed in other slots, held as an expression rather than as
// code: the window evaluates it, and a page that grades elsewhere (the practice page) is given it
// as data and evaluates the same operations in the same order, so both get the same double.
//
// Written as the arithmetic it stands for: `Typed(6) * Typed(6) / (2 * g)` is (V₂ · V₂) / (2·g)
// with V₂ as typed; a part without a typed slot (2 * g) is a double worked out at once, a
// constant of the expression.
#pragma once

#include "exercises/slot_layout.h"

#include <memory>

class TRelation {
public:
    enum class TOp : std::uint8_t { Constant, Typed, Add, Subtract, Multiply, Divide, Sqrt };
    struct TNode {
        TOp op = TOp::Constant;
        double value = 0;  // a constant's
        int slot = 0;      // a typed slot's
        std::shared_ptr<const TNode> a, b;
    };

    // A constant.
    TRelation(double value);  // NOLINT(google-explicit-constructor): written as arithmetic
    // The answer typed in slot k, as the grading read it.
    static TRelation Typed(int slot);

    friend TRelation operator+(const TRelation& a, const TRelation& b) { return Of(TOp::Add, a, b); }
    friend TRelation operator-(const TRelation& a, const TRelation& b) { return Of(TOp::Subtract, a, b); }
    friend TRelation operator*(const TRelation& a, const TRelation& b) { return Of(TOp::Multiply, a, b); }
    friend TRelation operator/(const TRelation& a, const TRelation& b) { return Of(TOp::Divide, a, b); }
    friend TRelation Sqrt(const TRelation& a) { return Of(TOp::Sqrt, a, TRelation(0.0)); }

    // The value with the answers as read (slots 1 to 11).
    double operator()(const TRealArray& answers) const;
    const TNode& Root() const { return *fRoot; }

private:
    explicit TRelation(std::shared_ptr<const TNode> root) : fRoot(std::move(root)) { }
    static TRelation Of(TOp op, const TRelation& a, const TRelation& b);
    std::shared_ptr<const TNode> fRoot;
};

inline TRelation Typed(int slot)
{
    return TRelation::Typed(slot);
}
