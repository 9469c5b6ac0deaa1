#pragma once

#include <string>

// The mapping service: takes one XML command document and answers one XML
// reply document (the commands "HämtaBaskonton", "HämtaKontoplan",
// "KopplaKonton", "LaddaKopplingstabell" and "SparaKopplingstabell").
class IMappingService
{
public:
    virtual ~IMappingService() = default;
    // False when the command could not be delivered at all (no reply).
    virtual bool Execute(const std::string& command, std::string& reply) = 0;
};

// The program-wide service (null until the program sets one).
IMappingService* GetMappingService();
void SetMappingService(IMappingService* service);
