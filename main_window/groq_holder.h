// The holder through which the main window keeps its chat client among its named objects:
// a GroqAPI that takes the client's designer settings and knows its owning window.
#pragma once

#include <QPointer>

#include "ai/client/groq_api.h"
#include "main_window/win_main.h"
#include "platform/design_object.h"

class winMain::_wrapper_Groq : public GroqAPI, public DesignObject {
  public:
    static constexpr const char* kClassName = "winMain._wrapper_Groq";
    static ClassRecord BuildClassRecord();

    // A holder made for a window knows that window from the start.
    explicit _wrapper_Groq(QObject* parent = nullptr);
    QString ClassName() const override { return QString::fromLatin1(kClassName); }

    // Runs the client's own constructor and nothing else.
    void Constructor() override;

    // The window machinery's view of a non-visual member: its window (held weakly, so the
    // window and its client never keep each other alive) and its control-array index.
    void _SetWindow(QObject* window);
    DesktopWindow* Window() const;
    qint64 _Index() const { return Index; }
    void _SetIndex(qint64 index) { Index = index; }

    qint64 Index = 0;

  protected:
    bool ApplySetting(const QString& name, const Value& value) override;

  private:
    QPointer<QObject> ownerWindow;
};
