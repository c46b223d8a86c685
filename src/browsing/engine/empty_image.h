#pragma once

#include <QByteArray>
#include <QUrl>

// What a blocked request is answered with: a transparent GIF of one pixel,
// served under a scheme of ours. Pages can load it (it shows nothing), so
// a blocked image, frame or script leaves an empty place and no error.
inline constexpr char kEmptyImageScheme[] = "varkelion-empty";

// The address a blocked request is redirected to.
QUrl EmptyImageUrl();

// The image: a GIF89a of 1 x 1 pixel with a full 256-colour table, its one
// colour transparent; 807 bytes.
const QByteArray& EmptyImageGif();
