// The program's run-time errors: each carries a message and an error number.
#pragma once

#include <QString>
#include <exception>
#include <string>

// Runtime errors carry a message and an error number. what() returns a std::string copy of the
// message, made once when the exception is built. The macro below makes subclasses that differ
// only in the class name they report.
class RuntimeException : public std::exception {
  public:
    explicit RuntimeException(QString message = {}, int errorNumber = 0)
        : Message(std::move(message)), ErrorNumber(errorNumber), mWhat(Message.toStdString()) {}

    // The class name shown by the unhandled-exception report.
    virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
    const char* what() const noexcept override { return mWhat.c_str(); }

    QString Message;
    int ErrorNumber = 0;

  private:
    // Kept as a member so the pointer returned by what() stays valid as long as the exception
    // does. It is not updated when Message is changed later.
    std::string mWhat;
};

// Each generated class takes the base constructors unchanged and reports its own name through the
// stringified macro argument.
#define RUDA_EXCEPTION(Name)                                                 \
    class Name : public RuntimeException {                                   \
      public:                                                                \
        using RuntimeException::RuntimeException;                            \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

RUDA_EXCEPTION(NilObjectException)
RUDA_EXCEPTION(IllegalCastException)
RUDA_EXCEPTION(IOException)
RUDA_EXCEPTION(JSONException)
RUDA_EXCEPTION(OutOfBoundsException)
RUDA_EXCEPTION(KeyNotFoundException)
RUDA_EXCEPTION(UnsupportedOperationException)

#undef RUDA_EXCEPTION
