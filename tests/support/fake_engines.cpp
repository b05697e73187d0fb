// Gives the fakes' Q_OBJECT declarations a translation unit for moc.
#include "fake_engines.h"
