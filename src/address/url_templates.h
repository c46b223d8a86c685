#pragma once

#include <QString>

#include "util/errors.h"

// The templates of the translator and address-tool lists, filled in from
// the active page's address.

// A translation template whose directives the page's address cannot fill:
// a second "%s", a directive for a number, or a "%" that starts none.
class ETemplateFormatError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};

// The translation address: the template formatted with one text argument,
// the page's address form-encoded. "%s" inserts it (also with an argument
// index "%0:s", a width "%20s", "%-20s" and a precision "%.10s"), "%%" gives
// "%". Throws ETemplateFormatError for any other directive, or for a "%s"
// after the one argument was used.
QString FormatTranslation(const QString& translationTemplate, const QString& pageAddress);

// The tool address: every "{url}" replaced by the page's address as it is,
// every "{domain}" by its domain (DomainOf); the placeholders are
// case-sensitive.
QString FillToolTemplate(const QString& toolTemplate, const QString& pageAddress);

// The part of an address's host a site is known by (see RegistrableDomain).
QString DomainOf(const QString& address);
