#pragma once

class QDialog;
class QDialogButtonBox;

// The OK and Cancel buttons of a dialog, labelled with the language file's
// texts once the form is translated, that accept and reject it. With
// okIsDefault, Enter anywhere in the dialog presses OK.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, const char* okName, const char* cancelName, bool okIsDefault);
