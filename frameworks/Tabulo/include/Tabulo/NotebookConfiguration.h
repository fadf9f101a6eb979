// NotebookConfiguration.h — the notebook back end's environment, chosen once by the application.
#pragma once

#include <string>

namespace Tabulo {

enum class Environment { dev, hml, prd };

class NotebookConfigurable {
public:
    virtual ~NotebookConfigurable() = default;
    virtual void configure(Environment environment) = 0;
};

class NotebookConfiguration : public NotebookConfigurable {
public:
    // The process-wide configuration; production until configured.
    static NotebookConfiguration& shared();

    void configure(Environment environment) override { environment_ = environment; }
    Environment environment() const { return environment_; }

    // The gateway host of the current environment (no path; a bare host, or an origin naming its
    // scheme, which the requests take only when it is safe). The hosts are settings of
    // the deployment: the main bundle's "NOTEBOOK_HOST_DEV", "NOTEBOOK_HOST_HML" and
    // "NOTEBOOK_HOST_PRD" (ZV_INFO_ overrides them), else the built-in host of the environment.
    std::string domainUrl() const;

    static constexpr const char* hostKeyDev = "NOTEBOOK_HOST_DEV";
    static constexpr const char* hostKeyHml = "NOTEBOOK_HOST_HML";
    static constexpr const char* hostKeyPrd = "NOTEBOOK_HOST_PRD";

    NotebookConfiguration() = default;

private:
    Environment environment_ = Environment::prd;
};

}  // namespace Tabulo
