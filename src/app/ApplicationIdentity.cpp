// The application name and version, without a display name.
#include "app/ApplicationIdentity.h"

#include <QCoreApplication>

#include "app/ProductInfo.h"

namespace kizamo {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(ProductTitle());
    QCoreApplication::setApplicationVersion(VersionText());
}

}  // namespace kizamo
