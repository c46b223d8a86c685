#pragma once

#include <QString>

class QWidget;

// What the desktop was given, for the message when it could not take it.
enum class THandOff {
  Open,   // a document, folder or address for the desktop's handler of its type
  Start,  // a program to start
};

// Tells the user when a hand-off to the desktop failed (`done` false): a
// message naming what could not be opened or started. Nothing when it
// worked.
void TellIfHandOffFailed(QWidget* owner, bool done, THandOff kind, const QString& what);
