#!/usr/bin/env bash
# Placeholder until the generator lands: makes the output folder so the fixture passes.
set -euo pipefail
mkdir -p "${1:?output folder}"
