#pragma once

#include <QString>
#include <exception>

// The program's failures. A real failure (a file that cannot be written, a
// value of the wrong type) is thrown and reaches one handler at the command
// boundary, which shows the message. Missing data is never an error.
class EVarkelionError : public std::exception {
 public:
  explicit EVarkelionError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};

// A file or folder that cannot be read or written.
class EFileError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};
