#include "Main/production/SerializedDataManager.h"

// A placeholder that lets the access point link; the records' rules come with the machine save records.
void SerializedDataManager::OnQuit() {}
