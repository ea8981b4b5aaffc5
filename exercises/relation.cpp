// SPDX-License-Identifier: GPL-3.0-or-later
// Building and evaluating the relations between answers.
#include "exercises/relation.h"

#include <cmath>

namespace {

double Evaluate(const TRelation::TNode& n, const TRealArray& answers)
{
    using TOp = TRelation::TOp;
    switch (n.op) {
    case TOp::Constant: return n.value;
    case TOp::Typed: return answers[std::size_t(n.slot)];
    case TOp::Add: return Evaluate(*n.a, answers) + Evaluate(*n.b, answers);
    case TOp::Subtract: return Evaluate(*n.a, answers) - Evaluate(*n.b, answers);
    case TOp::Multiply: return Evaluate(*n.a, answers) * Evaluate(*n.b, answers);
    case TOp::Divide: return Evaluate(*n.a, answers) / Evaluate(*n.b, answers);
    case TOp::Sqrt: return std::sqrt(Evaluate(*n.a, answers));
    }
    return std::nan("");
}

}  // namespace

TRelation::TRelation(double value) : fRoot(std::make_shared<const TNode>(TNode{TOp::Constant, value, 0, {}, {}})) { }

TRelation TRelation::Typed(int slot)
{
    return TRelation(std::make_shared<const TNode>(TNode{TOp::Typed, 0, slot, {}, {}}));
}

TRelation TRelation::Of(TOp op, const TRelation& a, const TRelation& b)
{
    return TRelation(std::make_shared<const TNode>(TNode{op, 0, 0, a.fRoot, op == TOp::Sqrt ? nullptr : b.fRoot}));
}

double TRelation::operator()(const TRealArray& answers) const
{
    return Evaluate(*fRoot, answers);
}
