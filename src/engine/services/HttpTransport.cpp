/*
 * Returns the transport installed in the app's scope, or installs a CurlTransport on first use.
 */
#include "engine/services/HttpTransport.h"

#include "base/Runtime.h"
#include "engine/services/CurlTransport.h"

HttpTransport& HttpTransport::getInstance() {
    Scope& app = Runtime::current().app();
    HttpTransport* installed = app.find<HttpTransport>();
    return installed ? *installed : app.put<HttpTransport>(make<CurlTransport>());
}
