// The window's undo history and the document it edits. Each user action that changed the
// readings is one step on a QUndoStack: the readings before and after (see
// modules/readings_history), restored as Open restores a file. New and Open are steps too,
// and their undo brings back the file the session belonged to. The document is the file
// the session was last saved to or opened from, with the readings it held then: the window
// is modified while the readings differ from them.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "modules/readings_history.h"

class QWidget;

namespace plenova {

class Calculator;

struct DocumentState {
    QString file;            // empty: never saved or opened (after New and at start)
    ReadingsSnapshot saved;  // the readings the file holds, as last saved or opened
};

class UndoHistory : public QObject {
    Q_OBJECT
  public:
    UndoHistory(Calculator& calc, QWidget& window);
    ~UndoHistory() override;

    QUndoStack& stack() { return stack_; }

    // The session as the start-up computed it: the first state, with no steps.
    void start();

    // Ends a user action: when it changed the readings, a step named `name` goes on the
    // stack. Steps with the same merge key that follow each other are one step (a drag,
    // the typing of a title); 0 merges nothing.
    void record(const QString& name, int mergeKey = 0);
    // A key no step has had yet.
    int newMergeKey() { return ++lastMergeKey_; }

    // New or Open has just put readings in place for `document`: one step that undoes both.
    void recordDocumentChange(const QString& name, const QString& file);
    // The session was saved to `file`.
    void saved(const QString& file);

    const DocumentState& document() const { return document_; }
    // A file is open and the readings are not those it holds.
    bool isModified() const;

    // Puts readings and a document in place, for an undo or a redo.
    void restore(const ReadingsSnapshot& readings, const DocumentState& document);

  Q_SIGNALS:
    // The document, or whether it is modified, may have changed.
    void documentChanged();

  private:
    void push(ReadingsStep step, int mergeKey, const DocumentState* before);

    Calculator& calc_;
    QWidget& window_;
    ReadingsRecorder recorder_;
    QUndoStack stack_;
    DocumentState document_;
    int lastMergeKey_ = 0;
};

}  // namespace plenova
