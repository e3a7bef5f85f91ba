// Values of designer settings and row tags: a QVariant holding text, integer, double,
// boolean, colour, Pair or nothing.
#pragma once

#include <QMetaType>
#include <QVariant>

using Value = QVariant;

// Two values side by side; a popup row's tag keeps a content type's display text and key.
struct Pair {
    Value Left;
    Value Right;
    bool operator==(const Pair& other) const { return Left == other.Left && Right == other.Right; }
};
Q_DECLARE_METATYPE(Pair)
