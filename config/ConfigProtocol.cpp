#include "config/ConfigProtocol.h"

ConfigProtocol::ConfigProtocol()
    : wxSocketClient(wxSOCKET_NONE)
{
    wxSocketBase::Initialize();
    SetTimeout(2);
}

ConfigProtocol::~ConfigProtocol()
{
    Close();
}
