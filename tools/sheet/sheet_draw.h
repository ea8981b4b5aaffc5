// Drawing the questions of a sheet with the window's own code: one fresh window model per copy,
// the gravity menu, the seed, then each exercise's menu item and clicks on "Question". A sink
// reads each question off the window model as it is drawn.
#pragma once

#include <QString>

#include <csignal>
#include <cstdint>
#include <vector>

class TfRivulon2;

struct SheetPlan {
    std::uint32_t seed = 0;
    std::vector<int> exercises;
    int count = 1;
    double gravity = 9.8;  // 9.8, 9.81 or 10: one of the window's gravity menu items
    int copies = 1;
};

// Where a question stands in the sheet.
struct QuestionPlace {
    int copy;            // 1 to copies
    std::uint32_t seed;  // the copy's seed
    int entry;           // position in the exercise list, from 0
    int exercise;        // 1 to 7
    int index;           // the window's question count within this run of the exercise, from 1
    int number;          // position in the copy, from 1
};

// Receives the copies and their questions. Returning false stops the sheet (the sink keeps its
// reason). The window may be changed by the sink as long as the next question cannot tell:
// anything that a new question resets.
class SheetSink {
public:
    virtual ~SheetSink() = default;
    virtual bool BeginCopy(int copy, std::uint32_t seed, TfRivulon2& form) = 0;
    virtual bool Question(const QuestionPlace& place, TfRivulon2& form) = 0;
    virtual bool EndCopy(TfRivulon2& form) = 0;
};

// A sink that writes the sheet out.
class SheetWriter : public SheetSink {
public:
    // Writes what is still held; false when the output refused it.
    virtual bool Finish() = 0;
    // Why the output refused what was written, when it did.
    const QString& Error() const { return fError; }

protected:
    QString fError;
};

struct SheetResult {
    enum Status { Done, WindowError, SinkStopped, Interrupted } status = Done;
    QString message;  // the window's error message, for WindowError
};

// Seed of copy n (from 1): seed + n - 1 modulo 2^32.
std::uint32_t CopySeed(std::uint32_t seed, int copy);

// Draws every copy of the plan into the sink. Stops at the first error that the window reports
// through the application object, or as soon as `*interrupted` becomes non-zero.
SheetResult DrawSheet(const SheetPlan& plan, SheetSink& sink, const volatile std::sig_atomic_t* interrupted = nullptr);
