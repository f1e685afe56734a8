# Sourced by the screenshot scripts, from the repository's root. Stops with the command to run first when a tool
# they use is missing; shots_build then builds what a script needs in the test build, configuring that build
# first (as ./test.sh does) where a clean clone has none yet. The first build takes a while: see the README.
# shellcheck shell=sh

shots_build_dir=${shots_build_dir:-build-test}

shots_missing=
for shots_tool in cmake ninja xvfb-run import pdftoppm; do
    command -v "$shots_tool" >/dev/null 2>&1 || shots_missing="$shots_missing $shots_tool"
done
if [ -n "$shots_missing" ]; then
    echo "Missing:$shots_missing. Run scripts/install-deps.sh first." >&2
    exit 1
fi

# shots_build JOBS TARGET...
shots_build() {
    shots_jobs=$1
    shift
    if [ ! -f "$shots_build_dir/build.ninja" ]; then
        echo "No test build in $shots_build_dir yet: configuring it as ./test.sh does."
        cmake -S . -B "$shots_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDA_SANITIZE=ON -DQUENDA_TESTS=ON
    fi
    cmake --build "$shots_build_dir" -j "$shots_jobs" --target "$@"
}
