/*
 * Turns each recorded reading change into a ReadingsCommand on a QUndoStack, and keeps the current
 * document (its file and the readings saved in it) beside the stack. Steps with the same non-zero
 * merge key join on push. New and Open also carry the documents before and after, so their undo
 * restores the file as well. Every stack index change, start, save or restore emits
 * documentChanged.
 */
#include "ui/window/undo_history.h"

#include <QUndoCommand>
#include <QWidget>
#include <optional>

#include "ui/widgets/handler_boundary.h"

namespace plenova {

namespace {

// One step: two snapshots, and for New and Open the documents before and after.
class ReadingsCommand : public QUndoCommand {
  public:
    // documentBefore and documentAfter are set only for New and Open steps.
    ReadingsCommand(UndoHistory& history, ReadingsStep step, int mergeKey,
                    std::optional<DocumentState> documentBefore,
                    std::optional<DocumentState> documentAfter)
        : QUndoCommand(QString::fromStdString(step.name)),
          history_(history),
          step_(std::move(step)),
          mergeKey_(mergeKey),
          documentBefore_(std::move(documentBefore)),
          documentAfter_(std::move(documentAfter)) {}

    void undo() override { history_.restore(step_.before, documentOr(documentBefore_)); }

    // QUndoStack::push calls redo at once; pushed_ skips that first call, and every later redo
    // restores the after snapshot.
    void redo() override {
        // Pushed after the user's action: the readings are in place already.
        if (pushed_) {
            pushed_ = false;
            return;
        }
        history_.restore(step_.after, documentOr(documentAfter_));
    }

    // An id of -1 tells QUndoStack never to merge. Every keyed step shares id 1, and mergeWith
    // then compares the keys.
    int id() const override { return mergeKey_ == 0 ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ReadingsCommand*>(other);
        // Steps from New or Open never merge, even if the keys match.
        if (next->mergeKey_ != mergeKey_ || next->documentAfter_ || documentAfter_) {
            return false;
        }
        step_.after = next->step_.after;
        // A drag back to where it started is no step.
        setObsolete(*step_.after == *step_.before);
        return true;
    }

  private:
    // Steps without a document of their own keep the current document, so undoing a slider step
    // leaves the file name as it is.
    const DocumentState& documentOr(const std::optional<DocumentState>& document) const {
        return document ? *document : history_.document();
    }

    UndoHistory& history_;
    ReadingsStep step_;
    int mergeKey_;
    std::optional<DocumentState> documentBefore_;
    std::optional<DocumentState> documentAfter_;
    bool pushed_ = true;
};

}  // namespace

UndoHistory::UndoHistory(Calculator& calc, QWidget& window)
    : QObject(&window), calc_(calc), window_(window), recorder_(calc) {
    // Caps the stack at kUndoSteps; the oldest steps are dropped beyond that.
    stack_.setUndoLimit(static_cast<int>(kUndoSteps));
    document_.saved = recorder_.recorded();
    connect(&stack_, &QUndoStack::indexChanged, this, &UndoHistory::documentChanged);
}

UndoHistory::~UndoHistory() {
    // Clearing the stack reports a new index: nothing may hear it while the window goes.
    stack_.blockSignals(true);
}

void UndoHistory::start() {
    stack_.clear();
    recorder_.reset();
    // No file, and the current readings count as saved.
    document_ = {QString(), recorder_.recorded()};
    Q_EMIT documentChanged();
}

void UndoHistory::record(const QString& name, int mergeKey) {
    if (std::optional<ReadingsStep> step = recorder_.record(name.toStdString())) {
        push(std::move(*step), mergeKey, nullptr);
    }
}

void UndoHistory::recordDocumentChange(const QString& name, const QString& file) {
    // The old document is copied before document_ is overwritten, because push stores it as the
    // step's document before.
    const DocumentState before = document_;
    std::optional<ReadingsStep> step = recorder_.record(name.toStdString());
    document_ = {file, recorder_.recorded()};
    if (step) {
        push(std::move(*step), 0, &before);
    }
    // Only a non-empty file (Open) marks the stack clean; New, with an empty file, leaves the
    // clean index alone.
    if (!file.isEmpty()) {
        stack_.setClean();
    }
    Q_EMIT documentChanged();
}

void UndoHistory::saved(const QString& file) {
    // Snapshots the live readings at save time, so later changes make isModified true.
    document_ = {file, std::make_shared<const Readings>(captureReadings(calc_))};
    stack_.setClean();
    Q_EMIT documentChanged();
}

bool UndoHistory::isModified() const {
    return !document_.file.isEmpty() && captureReadings(calc_) != *document_.saved;
}

void UndoHistory::restore(const ReadingsSnapshot& readings, const DocumentState& document) {
    // An undo or redo runs inside QUndoStack: nothing may be thrown through it.
    runHandler(&window_, [&] { recorder_.restore(readings); });
    // The readings are restored first and the document second, then listeners are notified.
    document_ = document;
    Q_EMIT documentChanged();
}

void UndoHistory::push(ReadingsStep step, int mergeKey, const DocumentState* before) {
    std::optional<DocumentState> documentBefore;
    std::optional<DocumentState> documentAfter;
    // documentAfter is document_ as it stands, which recordDocumentChange has already updated.
    if (before != nullptr) {
        documentBefore = *before;
        documentAfter = document_;
    }
    stack_.push(new ReadingsCommand(*this, std::move(step), mergeKey, std::move(documentBefore),
                                    std::move(documentAfter)));
}

}  // namespace plenova
