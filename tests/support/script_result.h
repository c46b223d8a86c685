#pragma once

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include "support/wait_for.h"

// Runs script in the control's page and waits for its answer. Control is any
// engine control with RunScript(code, done); a template, so that the test
// support library needs no engine.
template <typename Control>
QVariant ScriptResult(Control& control, const QString& code) {
  QVariant result;
  bool done = false;
  control.RunScript(code, [&](const QVariant& value) {
    result = value;
    done = true;
  });
  EXPECT_TRUE(WaitFor([&] { return done; })) << code.toStdString();
  return result;
}
