// The question loop of the sheet: the same clicks, in the same order, as a learner at the window.
#include "tools/sheet/sheet_draw.h"

#include "platform/application.h"
#include "platform/runtime.h"
#include "ui/main_window.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Keeps the first error report of the window while alive; the previous hook comes back after.
class ErrorCapture {
public:
    ErrorCapture() : fPrevious(std::move(Application.OnErrorReport)), fStart(Application.ErrorCount())
    {
        Application.OnErrorReport = [this](const QString& text) {
            if (fMessage.isEmpty())
                fMessage = text.section(u'\n', 0, 0);
            return TReportChoice::Ok;
        };
    }
    ~ErrorCapture() { Application.OnErrorReport = std::move(fPrevious); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    bool Failed() const { return Application.ErrorCount() != fStart; }
    const QString& Message() const { return fMessage; }

private:
    std::function<TReportChoice(const QString&)> fPrevious;
    int fStart;
    QString fMessage;
};

TMenuItem& GravityItem(TfRivulon2& form, double g)
{
    if (g == 9.8)
        return form.mOptionsG980;
    if (g == 9.81)
        return form.mOptionsG981;
    if (g == 10.0)
        return form.mOptionsG100;
    throw std::invalid_argument("g is not one of the window's three choices");
}

}  // namespace

std::uint32_t CopySeed(std::uint32_t seed, int copy)
{
    return std::uint32_t(seed + std::uint32_t(copy - 1));
}

SheetResult DrawSheet(const SheetPlan& plan, SheetSink& sink, const volatile std::sig_atomic_t* interrupted)
{
    ErrorCapture errors;
    // Built once: setting the caption back must not cost an allocation per question.
    const QString question = u"Question"_s;
    auto stop = [&](SheetResult::Status status) {
        return SheetResult{status, status == SheetResult::WindowError ? errors.Message() : QString()};
    };

    for (int copy = 1; copy <= plan.copies; ++copy) {
        const std::uint32_t seed = CopySeed(plan.seed, copy);
        const std::unique_ptr<TfRivulon2> form = CreateMainWindow();
        if (errors.Failed())
            return stop(SheetResult::WindowError);
        GravityItem(*form, plan.gravity).Click();
        RandSeed(seed);
        if (!sink.BeginCopy(copy, seed, *form))
            return stop(SheetResult::SinkStopped);

        int number = 0;
        for (std::size_t entry = 0; entry < plan.exercises.size(); ++entry) {
            const int exercise = plan.exercises[entry];
            form->ExerciseItem(exercise).Click();
            if (errors.Failed())
                return stop(SheetResult::WindowError);
            for (int i = 0; i < plan.count; ++i) {
                form->btQuestion.Click();
                if (errors.Failed())
                    return stop(SheetResult::WindowError);
                const QuestionPlace place{copy, seed, int(entry), exercise, form->iQuestions, ++number};
                if (!sink.Question(place, *form))
                    return stop(SheetResult::SinkStopped);
                // Grading draws nothing and leaves nothing that the next question reads, so the
                // button is only turned back instead of grading (which would load a picture).
                form->btQuestion.SetCaption(question);
                if (interrupted && *interrupted)
                    return stop(SheetResult::Interrupted);
            }
        }
        if (!sink.EndCopy(*form))
            return stop(SheetResult::SinkStopped);
    }
    return {};
}
