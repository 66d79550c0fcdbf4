-- The sandbox fills in the names in double braces at each start.
run_as_root = true
data_path = {{folder}}
certificates = {{folder}}
log = { warn = "*console" }
ssl = { certificate = {{certificate}}, key = {{key}} }

interfaces = { "127.0.0.1" }
c2s_ports = { {{clientPort}} }
component_interfaces = { "127.0.0.1" }
component_ports = { {{componentPort}} }
component_secret = {{componentSecret}}
-- Room for a staff message of several mebibytes, which a member's application must bear.
component_stanza_size_limit = 8 * 1024 * 1024
network_settings = { nagle = false }

-- The archive keeps what a member has missed, so there is no second, offline store.
modules_enabled = { "tls", "saslauth", "ping", "mam" }
modules_disabled = { "offline", "s2s", "s2s_auth_certs" }
archive_expires_after = "never"
max_archive_query_results = 250

c2s_require_encryption = true
authentication = "internal_plain"

VirtualHost({{members}})
Component({{staff}})
Component({{strangers}})
