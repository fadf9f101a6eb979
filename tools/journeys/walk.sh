#!/usr/bin/env bash
# Walks one journey: starts the bundled local back end on a free loopback port, launches the
# built application headless against it with the journey (or, for a journey with the line
# "# process: keyboard", the keyboard extension through the keyboard host), prints each
# described screen, stops the processes and exits with the walk's status (1 when a step could
# not be done, or when the back end ended on its own, on a signal or with a sanitizer's report:
# what the back end writes on its standard error is in the walk's).
#   walk.sh <build folder> <journey file> [picture folder]
set -euo pipefail
build="$1"
journey="$2"
pictures="${3:-$build/run-output/$(basename "$journey" .txt)}"
if [ ! -f "$journey" ]; then
  echo "walk: no journey file at $journey" >&2
  exit 2
fi
backend_pid=""
backend_log=""
backend_failed=""
data_root=""
# Stops the back end (when it still runs) and says how it ended: a back end that ended before it
# was stopped, or on a signal other than the walk's own SIGTERM, or that wrote a sanitizer's
# report, fails the walk (backend_failed is set).
stop_backend() {
  [ -n "$backend_pid" ] || return 0
  local pid="$backend_pid" ended=0 signal
  backend_pid=""
  if [ -d "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != "Z" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || ended=$?
    # 143: the walk's own SIGTERM.
    if [ "$ended" -eq 143 ]; then ended=0; fi
  else
    wait "$pid" 2>/dev/null || ended=$?
    if [ "$ended" -eq 0 ]; then
      echo "walk: the local back end ended before the walk stopped it" >&2
      backend_failed=1
    fi
  fi
  if [ "$ended" -gt 128 ]; then
    signal="$(kill -l $((ended - 128)) 2>/dev/null || echo "?")"
    echo "walk: the local back end ended on signal $((ended - 128)) (SIG$signal)" >&2
    backend_failed=1
  elif [ "$ended" -ne 0 ]; then
    echo "walk: the local back end ended with status $ended" >&2
    backend_failed=1
  fi
  if [ -n "$backend_log" ] && grep -qE 'ERROR: [A-Za-z]*Sanitizer|runtime error:' "$backend_log"; then
    echo "walk: the local back end wrote a sanitizer's report" >&2
    backend_failed=1
  fi
}
cleanup() {
  stop_backend
  if [ -n "$backend_log" ]; then rm -f "$backend_log"; fi
  if [ -n "${test_secret_file:-}" ]; then rm -f "$test_secret_file"; fi
  if [ -n "$data_root" ] && [ -z "${ZV_KEEP_DATA:-}" ]; then rm -rf "$data_root"; fi
  if [ -n "${dated_copies:-}" ]; then rm -f $dated_copies; fi
}
trap cleanup EXIT
port_file="$(mktemp)"
# The back end's test secret opens its control route, its recorders and the bug-reporting service's
# own side: the walk makes one up and hands it to the back end and to the journey runner (a file only
# this user reads; the runner's backend steps call the control route), never to the application's
# settings or environment, so no other process can stop, slow down or reset the back end, nor read
# what others sent.
test_secret_file="$(mktemp)"
chmod 600 "$test_secret_file"
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$test_secret_file"
echo >>"$test_secret_file"
test_secret="$(head -n 1 "$test_secret_file")"
# The back end's standard error goes to the walk's, and to a copy that is searched for reports.
backend_log="$(mktemp)"
"$build/bin/zv-localbackend" --port 0 --port-file "$port_file" --test-secret-file "$test_secret_file" \
  2> >(tee "$backend_log" >&2) &
backend_pid=$!
for _ in $(seq 1 200); do [ -s "$port_file" ] && break; sleep 0.05; done
if [ ! -s "$port_file" ]; then
  echo "walk: the local back end did not start" >&2
  exit 1
fi
backend="http://127.0.0.1:$(cat "$port_file")"
rm -f "$port_file"
# Every address the application and its frameworks reach goes to the local back end, through
# the bundle's run-time settings; the application never looks the back end up on its own.
export ZV_INFO_GRAPHQL_URL="${ZV_INFO_GRAPHQL_URL:-$backend/graphql}"
export ZV_INFO_DOCUMENT_DATABASE_URL="${ZV_INFO_DOCUMENT_DATABASE_URL:-$backend}"
export ZV_INFO_CARDS_URL="${ZV_INFO_CARDS_URL:-$backend/cards-service/cards}"
# The bug-reporting service starts with a stand-in token (the bundled files carry none) and takes
# its reports at the back end's reports route.
export ZV_INFO_BUG_REPORTER_TOKEN="${ZV_INFO_BUG_REPORTER_TOKEN:-local-bug-reporter}"
export ZV_INFO_BUG_REPORTER_URL="${ZV_INFO_BUG_REPORTER_URL:-$backend/bug-reporter/reports}"
# The register service of the build's environment and its key, as the back end's api-keys fixture holds it.
export ZV_INFO_REGISTER_API_HML="${ZV_INFO_REGISTER_API_HML:-$backend/registers/accounts/registers/v1}"
export ZV_INFO_REGISTER_API_KEY_HML="${ZV_INFO_REGISTER_API_KEY_HML:-5f0c2a9e-6b1d-4c3e-9a87-1d2e3f4a5b6c}"
# The home bar's shortcuts service, of every environment.
export ZV_INFO_SHORTCUTS_SERVICE_URL_DEV="${ZV_INFO_SHORTCUTS_SERVICE_URL_DEV:-$backend}"
export ZV_INFO_SHORTCUTS_SERVICE_URL_HML="${ZV_INFO_SHORTCUTS_SERVICE_URL_HML:-$backend}"
export ZV_INFO_SHORTCUTS_SERVICE_URL_PRD="${ZV_INFO_SHORTCUTS_SERVICE_URL_PRD:-$backend}"
# The menu service of the side menu and the identity server whose page the system browser shows.
export ZV_INFO_MENU_SERVICE_URL_HML="${ZV_INFO_MENU_SERVICE_URL_HML:-$backend}"
export ZV_INFO_MENU_SERVICE_URL_DEV="${ZV_INFO_MENU_SERVICE_URL_DEV:-$backend}"
export ZV_INFO_SSO_LOGIN_URL="${ZV_INFO_SSO_LOGIN_URL:-$backend/}"
export ZV_INFO_COGNITO_SSO_LOGIN_URL="${ZV_INFO_COGNITO_SSO_LOGIN_URL:-$backend/cognito}"
export ZV_INFO_DOLM_TOKEN_URL="${ZV_INFO_DOLM_TOKEN_URL:-$backend/api/token}"
export ZV_INFO_DROV_APPLICATION_ENDPOINT="${ZV_INFO_DROV_APPLICATION_ENDPOINT:-$backend/push/}"
export ZV_INFO_DIGITAL_FIRM_URL="${ZV_INFO_DIGITAL_FIRM_URL:-$backend}"
export ZV_INFO_DIGITAL_FIRM_API_KEY="${ZV_INFO_DIGITAL_FIRM_API_KEY:-local-digital-firm-token}"
export ZV_INFO_AGREEMENTS_URL_HML="${ZV_INFO_AGREEMENTS_URL_HML:-$backend}"
export ZV_INFO_AGREEMENTS_URL_PRD="${ZV_INFO_AGREEMENTS_URL_PRD:-$backend}"
export ZV_INFO_AGREEMENTS_API_KEY_HML="${ZV_INFO_AGREEMENTS_API_KEY_HML:-local-agreements-key-0000-000000000000}"
export ZV_INFO_AGREEMENTS_API_KEY_PRD="${ZV_INFO_AGREEMENTS_API_KEY_PRD:-local-agreements-key-0000-000000000000}"
# The hosted checkout page of a bill, of every environment.
export ZV_INFO_CHECKOUT_URL_DEV="${ZV_INFO_CHECKOUT_URL_DEV:-$backend/checkout}"
export ZV_INFO_CHECKOUT_URL_QA="${ZV_INFO_CHECKOUT_URL_QA:-$backend/checkout}"
export ZV_INFO_CHECKOUT_URL_PRD="${ZV_INFO_CHECKOUT_URL_PRD:-$backend/checkout}"
# The web payment page of a bill and the card payment page (a format of reference, amount,
# consultant and e-mail).
export ZV_INFO_BILL_PAYMENT_URL="${ZV_INFO_BILL_PAYMENT_URL:-$backend/pagos}"
export ZV_INFO_CARD_PAYMENT_URL="${ZV_INFO_CARD_PAYMENT_URL:-$backend/pagos/tarjeta/?referencia=%@&monto=%@&consultora=%@&email=%@}"
export ZV_INFO_ORDER_WEB_URL="${ZV_INFO_ORDER_WEB_URL:-$backend/orders-web}"
export ZV_INFO_ROVADA_VIDEO_HOST_URL="${ZV_INFO_ROVADA_VIDEO_HOST_URL:-$backend/video-host}"
# The players content pages frame: the local back end's own (on the loopback, plain http).
export ZV_INFO_CONTENT_PLAYER_HOSTS="${ZV_INFO_CONTENT_PLAYER_HOSTS:-127.0.0.1}"
# The magazine screen's videos: the local back end's player pages.
export ZV_INFO_MAGAZINE_VIDEO_PLAYER_URL="${ZV_INFO_MAGAZINE_VIDEO_PLAYER_URL:-$backend/cms/player}"
# The addresses of the environment file, for every country.
export ZV_INFO_ENVIRONMENT_URL_API="${ZV_INFO_ENVIRONMENT_URL_API:-$backend/}"
export ZV_INFO_ENVIRONMENT_URL_PRISMIC="${ZV_INFO_ENVIRONMENT_URL_PRISMIC:-$backend/cms}"
export ZV_INFO_ENVIRONMENT_URL_API_TRAINING="${ZV_INFO_ENVIRONMENT_URL_API_TRAINING:-$backend/training-sso/}"
# The training site's sign-on in Malaysia: its address and the stand-in shared value and password.
export ZV_INFO_malaysia_training_url_debug="${ZV_INFO_malaysia_training_url_debug:-$backend/training-sso/}"
export ZV_INFO_malaysia_training_secret_debug="${ZV_INFO_malaysia_training_secret_debug:-journey-training-secret}"
export ZV_INFO_malaysia_training_password="${ZV_INFO_malaysia_training_password:-journey-training-password}"
export ZV_INFO_ENVIRONMENT_URL_API_QELVON="${ZV_INFO_ENVIRONMENT_URL_API_QELVON:-$backend/qelvon/}"
export ZV_INFO_ENVIRONMENT_URL_TRACKING="${ZV_INFO_ENVIRONMENT_URL_TRACKING:-$backend/tracking/}"
export ZV_INFO_ENVIRONMENT_URL_FORGOT_PASSWORD="${ZV_INFO_ENVIRONMENT_URL_FORGOT_PASSWORD:-$backend/forgot-password}"
export ZV_INFO_ENVIRONMENT_DEFAULT_URL_SERVER="${ZV_INFO_ENVIRONMENT_DEFAULT_URL_SERVER:-$backend/}"
export ZV_INFO_ENVIRONMENT_DEFAULT_URL_IMAGE="${ZV_INFO_ENVIRONMENT_DEFAULT_URL_IMAGE:-$backend/images/}"
export ZV_INFO_ENVIRONMENT_DEFAULT_URL_ICON="${ZV_INFO_ENVIRONMENT_DEFAULT_URL_ICON:-$backend/icons/}"
export ZV_INFO_ENVIRONMENT_DEFAULT_CHAT_URL_SERVER="${ZV_INFO_ENVIRONMENT_DEFAULT_CHAT_URL_SERVER:-$backend/chat/}"
# The order system's gateway and the showcase's, of the development environment.
export ZV_INFO_ORDER_SYSTEM_URL_DEV="${ZV_INFO_ORDER_SYSTEM_URL_DEV:-$backend}"
export ZV_INFO_SHOWCASE_URL_DEV="${ZV_INFO_SHOWCASE_URL_DEV:-$backend}"
# A journey that begins "# remote-config: <name>" launches with the back end's document of that
# name (for example classic-login: the classic sign-in screens).
# A journey whose screens are not all drawn yet says "# pictures: unchecked": its pictures are
# still taken, but a text missing from one does not stop the walk.
if grep -qx '# pictures: unchecked' "$journey"; then export ZV_JOURNEY_PICTURES_UNCHECKED=1; fi
remote_config="$(sed -n 's/^# remote-config: *\([A-Za-z0-9_-]*\).*$/\1/p' "$journey" | head -n 1)"
export ZV_INFO_REMOTE_CONFIG_URL="${ZV_INFO_REMOTE_CONFIG_URL:-$backend/remote-config/v1/${remote_config:-config}}"
# A journey with a line "# locale: <identifier>" (es_AR, es_MX...) walks a phone set to that
# language and region, as the consultant's own phone is; without one, the fixed default.
device_locale="$(sed -n 's/^# locale: *\([A-Za-z_]*\).*$/\1/p' "$journey" | head -n 1)"
if [ -n "$device_locale" ]; then export ZV_LOCALE="$device_locale"; fi
# No walk looks up a host name: an address that is not the loopback fails at once.
export ZV_NET_LOOPBACK_ONLY=1
# The local back end speaks plain http on the loopback host: the run lets the application's
# private traffic (the web cart's sign-on token, the payment pages) go there, as a phone's
# settings would let a developer's build reach a local server; nothing else may go without TLS.
export ZV_NET_PLAIN_HTTP_HOSTS="${ZV_NET_PLAIN_HTTP_HOSTS:-127.0.0.1}"
# The frameworks' gateways that take a run-time origin: the magazine's and the growth plan's.
export ZV_INFO_DURIDI_GATEWAY_ORIGIN_DEV="${ZV_INFO_DURIDI_GATEWAY_ORIGIN_DEV:-$backend}"
export ZV_INFO_ZK_GROWTHPLAN_HOST_HML="${ZV_INFO_ZK_GROWTHPLAN_HOST_HML:-$backend}"
# The growth plan's gateway key is a secret the bundle leaves empty; its local stand-in takes any.
export ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML="${ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML:-local-growthplan-key}"
export ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML_BR="${ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML_BR:-local-growthplan-key}"
# The receivers of the frameworks' transactional data, and the origin of the notebook.
export ZV_INFO_DURIDI_RECEIVER_ORIGIN_DEV="${ZV_INFO_DURIDI_RECEIVER_ORIGIN_DEV:-$backend}"
export ZV_INFO_ROVADA_RECEIVER_ORIGIN_DEV="${ZV_INFO_ROVADA_RECEIVER_ORIGIN_DEV:-$backend}"
# The selling framework's content and components gateways take the back end's whole origin.
export ZV_INFO_ROVADA_GATEWAY_HOST_DEV="${ZV_INFO_ROVADA_GATEWAY_HOST_DEV:-$backend}"
export ZV_INFO_ROVADA_COMPONENTS_HOST_DEV="${ZV_INFO_ROVADA_COMPONENTS_HOST_DEV:-$backend}"
# The branded home's catalogue-share service and the key the back end's stand-in expects.
export ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV="${ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV:-$backend}"
export ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV="${ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV:-3f0c1d9e-6a52-4b7e-9d1a-2c7e5b8f4a10}"
export ZV_INFO_NOTEBOOK_HOST_DEV="${ZV_INFO_NOTEBOOK_HOST_DEV:-$backend}"
# The data-deletion service and its token endpoint, with a client credential for the walk.
export ZV_INFO_LGPD_SERVICE_HOST_DEV="${ZV_INFO_LGPD_SERVICE_HOST_DEV:-$backend}"
export ZV_INFO_LGPD_TOKEN_HOST_DEV="${ZV_INFO_LGPD_TOKEN_HOST_DEV:-$backend}"
export ZV_INFO_LGPD_TOKEN_CREDENTIAL_DEV="${ZV_INFO_LGPD_TOKEN_CREDENTIAL_DEV:-Basic am91cm5leTp3YWxr}"
# The bundle's "HML" runs the deletion flow against the homologation hosts.
export ZV_INFO_LGPD_SERVICE_HOST_HML="${ZV_INFO_LGPD_SERVICE_HOST_HML:-$backend}"
export ZV_INFO_LGPD_TOKEN_HOST_HML="${ZV_INFO_LGPD_TOKEN_HOST_HML:-$backend}"
export ZV_INFO_LGPD_TOKEN_CREDENTIAL_HML="${ZV_INFO_LGPD_TOKEN_CREDENTIAL_HML:-Basic am91cm5leTp3YWxr}"
# The notebook signs its consultant token with a key the deployment supplies.
export ZV_INFO_NOTEBOOK_SIGNING_KEY="${ZV_INFO_NOTEBOOK_SIGNING_KEY:-journey-notebook-signing-key}"
# The commercial back end's system account, as its local stand-in knows it.
export ZV_INFO_DOLM_CLIENT_SECRET="${ZV_INFO_DOLM_CLIENT_SECRET:-local-dolm-secret}"
export ZV_INFO_DOLM_SYSTEM_USER="${ZV_INFO_DOLM_SYSTEM_USER:-sys}"
export ZV_INFO_DOLM_SYSTEM_PASSWORD="${ZV_INFO_DOLM_SYSTEM_PASSWORD:-local-system-pass}"
# The identity server's client secret of the classic screens' browser sign-on, as its local
# stand-in knows it.
export ZV_INFO_VASK_CLIENT_SECRET="${ZV_INFO_VASK_CLIENT_SECRET:-local-identity-secret}"
export ZV_BUNDLE_ROOT="$build/bundles"
# The marketing push's access token is a secret the bundle leaves empty; against the local back
# end a stand-in token configures it as a real launch would (the push itself stays local).
export ZV_INFO_DROV_ACCESS_TOKEN="${ZV_INFO_DROV_ACCESS_TOKEN:-local-backend-push-token}"
# Each walk starts as a fresh installation unless a data folder is given.
if [ -z "${ZV_DATA_ROOT:-}" ]; then
  data_root="$(mktemp -d)"
  export ZV_DATA_ROOT="$data_root"
fi
mkdir -p "$pictures"
# "{{today-5|%d/%m/%Y}}" in a journey stands for the day five days before the walk's (UTC), in
# that date format, as the local back end dates its cycles around the day it answers: the walk
# reads a copy of the journey with each such day written out. The month's short name ("%b", or
# "%^b" in capitals) is the Spanish one the consultant's phone writes: ene, feb... sept... dic.
# "{{cycle-1|%m/%Y}}" stands for the commercial cycle before the walk's, written over its first
# day: the back end's cycle of a day is its year and month (UTC), twelve a year.
spanish_months=(ene feb mar abr may jun jul ago sept oct nov dic)
dated() {
  if ! grep -q '{{today\|{{cycle' "$1"; then
    printf '%s\n' "$1"
    return
  fi
  local copy line days format month
  copy="$(mktemp --suffix=.txt)"
  while IFS= read -r line || [ -n "$line" ]; do
    while [[ "$line" =~ \{\{today([+-][0-9]+)?\|([^}]*)\}\} ]]; do
      days="${BASH_REMATCH[1]:-+0}"
      format="${BASH_REMATCH[2]}"
      month="${spanish_months[$(($(date -u -d "$days days" +%-m) - 1))]}"
      format="${format//%^b/${month^^}}"
      format="${format//%b/$month}"
      line="${line/"${BASH_REMATCH[0]}"/$(date -u -d "$days days" +"$format")}"
    done
    while [[ "$line" =~ \{\{cycle([+-][0-9]+)?\|([^}]*)\}\} ]]; do
      line="${line/"${BASH_REMATCH[0]}"/$(date -u -d "$(date -u +%Y-%m-01) ${BASH_REMATCH[1]:-+0} months" +"${BASH_REMATCH[2]}")}"
    done
    printf '%s\n' "$line"
  done <"$1" >"$copy"
  printf '%s\n' "$copy"
}
# A journey that begins "# after: <file>" continues an earlier one: that journey is walked first,
# by a process of its own, on the same data (as a consultant who quits and launches again).
journey_dir="$(cd "$(dirname "$journey")" && pwd)"
while IFS= read -r earlier; do
  [ -n "$earlier" ] || continue
  echo "walk: first $earlier, then a new launch"
  earlier_steps="$(dated "$journey_dir/$earlier")"
  [ "$earlier_steps" = "$journey_dir/$earlier" ] || dated_copies="${dated_copies:-} $earlier_steps"
  "$build/bin/Zadovov" --journey "$earlier_steps" --journey-output "$pictures/$(basename "$earlier" .txt)" \
    --journey-backend "$backend" --journey-backend-secret-file "$test_secret_file" ||
    exit $?
done < <(sed -n 's/^# after: *//p' "$journey")
# A journey with a line "# offline" makes its own launch with the back end stopped (after the
# earlier journeys it continues), as a consultant without a connection: the phone is set to have
# no network, so what it cannot reach fails as a phone offline fails.
if grep -q '^# offline' "$journey" && [ -n "$backend_pid" ]; then
  echo "walk: the back end stops; the next launch has no connection"
  stop_backend
  export ZV_NETWORK=offline
fi
# A journey of the walk's own tests may have the walk send the back end requests before the
# launch, one a line: "# backend-call: POST /_control/abort". They carry the test secret, so a
# call may also clear a recorder ("# backend-call: DELETE /bug-reporter/test/received").
while read -r method path; do
  [ -n "$method" ] && [ -n "$path" ] || continue
  exec 3<>"/dev/tcp/127.0.0.1/${backend##*:}"
  printf '%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Test-Secret: %s\r\nContent-Length: 0\r\nConnection: close\r\n\r\n' \
    "$method" "$path" "$test_secret" >&3
  timeout 10 cat <&3 >/dev/null || true
  exec 3<&- 3>&-
done < <(sed -n 's/^# backend-call: *//p' "$journey")
status=0
steps="$(dated "$journey")"
[ "$steps" = "$journey" ] || dated_copies="${dated_copies:-} $steps"
if grep -qx '# process: keyboard' "$journey"; then
  # A keyboard journey walks the keyboard extension in a text field, as the consultant who signed
  # in through the application opens it: the keyboard host starts its process on the same data.
  export ZV_INFO_KEYBOARD_BFF_HOST_PRD="${ZV_INFO_KEYBOARD_BFF_HOST_PRD:-$backend}"
  export ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD="${ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD:-$backend}"
  "$build/bin/zv-keyboard-host" --keyboard "$build/bin/zv-keyboard" --journey "$steps" \
    --journey-output "$pictures" || status=$?
else
  "$build/bin/Zadovov" --journey "$steps" --journey-output "$pictures" --journey-backend "$backend" \
    --journey-backend-secret-file "$test_secret_file" || status=$?
fi
stop_backend
if [ -n "$backend_failed" ] && [ "$status" -eq 0 ]; then status=1; fi
exit "$status"
