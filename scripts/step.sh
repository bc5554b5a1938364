# Sourced by the scripts: step NAME COMMAND... runs the command and prints
# its wall time as "== NAME: 123 s", so a slow run shows where its time went.
# jobs is the number of processors this process may use (taskset included).
jobs=$(nproc)
step() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}
