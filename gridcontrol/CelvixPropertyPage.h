#pragma once

#include <QList>
#include <QWidget>

namespace CelvixLib {

// One page of the control's property pages: told which controls are selected, it fills its
// fields from the first of them, raises Changed when a field is edited, and writes its fields
// back to that control, property by property by name, when applied.
class CelvixPropertyPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool Changed() const { return changed_; }
    void setChanged(bool changed) {
        if (changed_ != changed) {
            changed_ = changed;
            emit changedChanged(changed);
        }
    }
    QObject* firstSelected() const { return selected_.isEmpty() ? nullptr : selected_.first(); }

    void SelectionChanged(const QList<QObject*>& controls) {
        selected_ = controls;
        if (firstSelected()) {
            fill();
        }
    }
    // Writes the fields to the first selected control; a value the control refuses stops
    // there with its automation error, the properties written before it keeping theirs.
    void ApplyChanges() {
        if (firstSelected()) {
            apply();
        }
        setChanged(false);
    }

signals:
    void changedChanged(bool changed);

protected:
    virtual void fill() = 0;
    virtual void apply() = 0;

private:
    QList<QObject*> selected_;
    bool changed_ = false;
};

} // namespace CelvixLib
