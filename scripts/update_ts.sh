#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes the translation sources app/translations/*.ts from the texts in the code (tr(),
# QT_TRANSLATE_NOOP, QCoreApplication::translate): new texts come in unfinished, texts no longer
# in the code go. Without source locations, so that a moved line changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh viewer
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -I . window services app \
  -ts app/translations/quarnel_de.ts app/translations/quarnel_fr.ts app/translations/quarnel_es.ts
for ts in app/translations/*.ts; do
  echo "$ts: $(grep -c 'type="unfinished"' "$ts" || true) unfinished"
done
