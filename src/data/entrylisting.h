#pragma once

#include "data/incidencereader.h"
#include "data/sourcesreader.h"

#include <QString>

// Every named entry of both incidence files (the crime list, then the states, in file order),
// one a line, seven fields separated by tabs: name, monthly figure as written, indicator, place,
// year, source, and the published yearly figure the entry is counted from ("6036", "12,5": a
// decimal comma, no thousands separator). What the sources file does not say is an empty
// field. A tab or line break inside a field becomes a space, so that a line is always one
// entry of seven fields.
QString entryListing(const IncidenceReading &parametros, const IncidenceReading &homicidios,
                     const SourcesTable &sources);
