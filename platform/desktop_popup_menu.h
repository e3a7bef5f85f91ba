// A popup menu whose rows carry tags; raises SelectionChanged with the row now selected.
#pragma once

#include <QComboBox>

#include "platform/desktop_control.h"
#include "platform/desktop_menu.h"
#include "platform/event.h"

class DesktopPopupMenu : public QComboBox, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopPopupMenu(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopPopupMenu"); }

    void AddRow(const QString& text);
    void RemoveAllRows();
    int RowCount() const { return count(); }
    QString RowTextAt(int row) const;
    // Raise OutOfBoundsException for a row that does not exist.
    Value RowTagAt(int row) const;
    void SetRowTagAt(int row, const Value& tag);

    // -1 when no row is selected.
    int SelectedRowIndex() const { return currentIndex(); }
    void SetSelectedRowIndex(int row);
    QString SelectedRowText() const { return currentText(); }

    // Raised with the popup and the row now selected (its text and tag).
    Event<void(DesktopPopupMenu&, const DesktopMenuItem&)> SelectionChanged;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;

  private:
    void CheckRow(int row) const;
};
