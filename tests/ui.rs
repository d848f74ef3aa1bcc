//! Compiles the fixtures under `tests/ui/` with rustc against the freshly
//! built derive and checks the diagnostics.
//!
//! - `tests/ui/pass/NAME.rs` must compile without an error-level diagnostic.
//! - `tests/ui/fail/NAME.rs` lists the errors it expects, in order, as
//!   comment lines anywhere in the file:
//!   `// error: MESSAGE @ L1:C1-L2:C2` (the primary span, 1-based as rustc's
//!   JSON gives it; ` @ ...` may be left out to check the message only) and
//!   `// panic: MESSAGE` (the derive panicked with that message).

#[path = "common/json.rs"]
mod json;

use json::Json;
use std::fmt;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::OnceLock;
use std::thread;

/// The message rustc gives for a panicking derive; the panic's own message
/// follows in a `help` child.
const DERIVE_PANICKED: &str = "proc-macro derive panicked";

#[derive(Clone, Copy, PartialEq, Eq)]
struct Range {
    line_start: u64,
    column_start: u64,
    line_end: u64,
    column_end: u64,
}

impl fmt::Display for Range {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(
            f,
            "{}:{}-{}:{}",
            self.line_start, self.column_start, self.line_end, self.column_end
        )
    }
}

enum Expected {
    Error {
        message: String,
        range: Option<Range>,
    },
    Panic {
        message: String,
    },
}

impl fmt::Display for Expected {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        match self {
            Expected::Error {
                message,
                range: Some(range),
            } => write!(f, "// error: {message} @ {range}"),
            Expected::Error {
                message,
                range: None,
            } => write!(f, "// error: {message}"),
            Expected::Panic { message } => write!(f, "// panic: {message}"),
        }
    }
}

/// One error-level diagnostic of rustc.
struct Actual {
    message: String,
    range: Option<Range>,
    /// The panic message, for a derive that panicked.
    panic: Option<String>,
}

impl fmt::Display for Actual {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        // Written in the fixture syntax, so that it can be pasted.
        match (&self.panic, self.range) {
            (Some(panic), _) => write!(f, "// panic: {}", panic.escape_debug()),
            (None, Some(range)) => write!(f, "// error: {} @ {range}", self.message.escape_debug()),
            (None, None) => write!(f, "// error: {}", self.message.escape_debug()),
        }
    }
}

impl Expected {
    fn matches(&self, actual: &Actual) -> bool {
        match self {
            Expected::Error { message, range } => {
                *message == actual.message
                    && range.map_or(true, |range| actual.range == Some(range))
            }
            Expected::Panic { message } => actual.panic.as_deref() == Some(message.as_str()),
        }
    }
}

/// The expectations of a fail fixture, or why its comment lines are malformed.
fn read_expectations(source: &str) -> Result<Vec<Expected>, String> {
    let mut expected = Vec::new();
    for (number, line) in source.lines().enumerate() {
        let line = line.trim();
        if let Some(message) = line.strip_prefix("// panic: ") {
            expected.push(Expected::Panic {
                message: message.to_owned(),
            });
        } else if let Some(rest) = line.strip_prefix("// error: ") {
            let (message, range) = match rest.rsplit_once(" @ ") {
                Some((message, range)) => {
                    let range = parse_range(range)
                        .ok_or_else(|| format!("line {}: malformed range `{range}`", number + 1))?;
                    (message, Some(range))
                }
                None => (rest, None),
            };
            expected.push(Expected::Error {
                message: message.to_owned(),
                range,
            });
        }
    }
    Ok(expected)
}

/// `L1:C1-L2:C2`.
fn parse_range(text: &str) -> Option<Range> {
    let (start, end) = text.split_once('-')?;
    let (line_start, column_start) = start.split_once(':')?;
    let (line_end, column_end) = end.split_once(':')?;
    Some(Range {
        line_start: line_start.parse().ok()?,
        column_start: column_start.parse().ok()?,
        line_end: line_end.parse().ok()?,
        column_end: column_end.parse().ok()?,
    })
}

/// The error-level diagnostics in rustc's JSON output, without the closing
/// summary; a line that is not a diagnostic is an error of its own.
fn read_diagnostics(stderr: &str) -> Vec<Actual> {
    let mut diagnostics = Vec::new();
    for line in stderr.lines().filter(|line| !line.trim().is_empty()) {
        let Ok(diagnostic) = json::parse(line) else {
            diagnostics.push(Actual {
                message: format!("unparsed compiler output: {line}"),
                range: None,
                panic: None,
            });
            continue;
        };
        let level = diagnostic.get("level").and_then(Json::as_str).unwrap_or("");
        let message = diagnostic
            .get("message")
            .and_then(Json::as_str)
            .unwrap_or("")
            .to_owned();
        if !level.starts_with("error")
            || message.starts_with("aborting due to")
            || message.starts_with("could not compile")
        {
            continue;
        }
        let range = diagnostic
            .get("spans")
            .and_then(Json::as_array)
            .unwrap_or(&[])
            .iter()
            .find(|span| span.get("is_primary").and_then(Json::as_bool) == Some(true))
            .and_then(|span| {
                Some(Range {
                    line_start: span.get("line_start")?.as_u64()?,
                    column_start: span.get("column_start")?.as_u64()?,
                    line_end: span.get("line_end")?.as_u64()?,
                    column_end: span.get("column_end")?.as_u64()?,
                })
            });
        let panic = if message == DERIVE_PANICKED {
            diagnostic
                .get("children")
                .and_then(Json::as_array)
                .unwrap_or(&[])
                .iter()
                .find_map(|child| {
                    if child.get("level").and_then(Json::as_str) != Some("help") {
                        return None;
                    }
                    child
                        .get("message")?
                        .as_str()?
                        .strip_prefix("message: ")
                        .map(str::to_owned)
                })
        } else {
            None
        };
        diagnostics.push(Actual {
            message,
            range,
            panic,
        });
    }
    diagnostics
}

/// The proc-macro library that cargo built for this test run.
///
/// Cargo builds the crate's own library before its integration tests and
/// places both in the same `deps` directory, so the library is found beside
/// this test executable. Earlier builds can leave older copies with other
/// hashes there, hence the newest one.
fn derive_library() -> &'static Path {
    static LIBRARY: OnceLock<PathBuf> = OnceLock::new();
    LIBRARY.get_or_init(|| {
        let exe = std::env::current_exe().expect("test executable path");
        let deps = exe.parent().expect("deps directory");
        let (prefix, suffix) = (std::env::consts::DLL_PREFIX, std::env::consts::DLL_SUFFIX);
        let stem = format!("{prefix}scrivet-");
        fs::read_dir(deps)
            .expect("read deps directory")
            .filter_map(|entry| {
                let entry = entry.ok()?;
                let name = entry.file_name().into_string().ok()?;
                if !(name.starts_with(&stem) && name.ends_with(suffix)) {
                    return None;
                }
                Some((entry.metadata().ok()?.modified().ok()?, entry.path()))
            })
            .max()
            .map(|(_, path)| path)
            .unwrap_or_else(|| panic!("no {stem}*{suffix} in {}", deps.display()))
    })
}

/// What compiling a fixture must give.
enum Outcome {
    Pass,
    Fail(Vec<Expected>),
    /// The fixture's expectations cannot be read.
    Malformed(String),
}

/// A fixture's source and what compiling it must give.
struct Fixture {
    name: String,
    path: PathBuf,
    outcome: Outcome,
    /// Environment for rustc.
    env: Vec<(&'static str, String)>,
}

/// Compiles the fixture; `Err` holds the report of a failure.
fn check(fixture: &Fixture) -> Result<(), String> {
    let expected: &[Expected] = match &fixture.outcome {
        Outcome::Pass => &[],
        Outcome::Fail(expected) => expected,
        Outcome::Malformed(problem) => {
            return Err(format!(
                "{} ({}): {problem}\n",
                fixture.name,
                fixture.path.display()
            ))
        }
    };
    let out_dir = Path::new(env!("CARGO_TARGET_TMPDIR"))
        .join("ui")
        .join(&fixture.name);
    fs::create_dir_all(&out_dir)
        .map_err(|err| format!("cannot create {}: {err}", out_dir.display()))?;
    let crate_name: String = fixture
        .name
        .chars()
        .map(|c| if c.is_ascii_alphanumeric() { c } else { '_' })
        .collect();
    let rustc = std::env::var("RUSTC").unwrap_or_else(|_| "rustc".to_owned());
    let output = Command::new(&rustc)
        .args([
            "--edition",
            "2021",
            "--crate-type",
            "lib",
            "--error-format=json",
            "--emit=metadata",
        ])
        .arg("--crate-name")
        .arg(&crate_name)
        .arg("--extern")
        .arg(format!("scrivet={}", derive_library().display()))
        .arg("--out-dir")
        .arg(&out_dir)
        .arg(&fixture.path)
        .envs(fixture.env.iter().map(|(key, value)| (key, value)))
        .output()
        .map_err(|err| format!("cannot run `{rustc}`: {err}"))?;
    let actual = read_diagnostics(&String::from_utf8_lossy(&output.stderr));
    let same =
        actual.len() == expected.len() && expected.iter().zip(&actual).all(|(e, a)| e.matches(a));
    if same && output.status.success() == expected.is_empty() {
        return Ok(());
    }
    let mut report = format!("{} ({}):\n", fixture.name, fixture.path.display());
    report += "  expected:\n";
    for e in expected {
        report += &format!("    {e}\n");
    }
    if expected.is_empty() {
        report += "    no error\n";
    }
    report += "  actual:\n";
    for a in &actual {
        report += &format!("    {a}\n");
    }
    if actual.is_empty() {
        report += &format!("    no error (rustc {})\n", output.status);
    }
    Err(report)
}

/// Checks every fixture, several at once, and reports all failures together.
fn check_all(fixtures: &[Fixture]) {
    let next = AtomicUsize::new(0);
    let workers = thread::available_parallelism()
        .map_or(4, |n| n.get())
        .min(fixtures.len().max(1));
    let mut failures: Vec<(usize, String)> = thread::scope(|scope| {
        let handles: Vec<_> = (0..workers)
            .map(|_| {
                scope.spawn(|| {
                    let mut failures = Vec::new();
                    loop {
                        let index = next.fetch_add(1, Ordering::Relaxed);
                        let Some(fixture) = fixtures.get(index) else {
                            break;
                        };
                        if let Err(report) = check(fixture) {
                            failures.push((index, report));
                        }
                    }
                    failures
                })
            })
            .collect();
        handles
            .into_iter()
            .flat_map(|handle| handle.join().unwrap())
            .collect()
    });
    failures.sort();
    let reports: Vec<String> = failures.into_iter().map(|(_, report)| report).collect();
    eprintln!("ui: {} fixtures, {} failed", fixtures.len(), reports.len());
    assert!(
        reports.is_empty(),
        "{} of {} fixtures failed:\n\n{}",
        reports.len(),
        fixtures.len(),
        reports.join("\n")
    );
}

/// The `.rs` files of `tests/ui/<kind>`, by name.
fn fixtures(kind: &str) -> Vec<Fixture> {
    let dir = Path::new(env!("CARGO_MANIFEST_DIR"))
        .join("tests/ui")
        .join(kind);
    let mut paths: Vec<PathBuf> = fs::read_dir(&dir)
        .unwrap_or_else(|err| panic!("cannot read {}: {err}", dir.display()))
        .map(|entry| entry.unwrap().path())
        .filter(|path| path.extension().is_some_and(|ext| ext == "rs"))
        .collect();
    paths.sort();
    paths
        .into_iter()
        .map(|path| {
            let name = format!("{kind}/{}", path.file_stem().unwrap().to_string_lossy());
            let outcome = match kind {
                "pass" => Outcome::Pass,
                _ => match fs::read_to_string(&path)
                    .map_err(|err| err.to_string())
                    .and_then(|source| read_expectations(&source))
                {
                    Ok(expected) if expected.is_empty() => Outcome::Malformed(
                        "a fail fixture needs a `// error:` or `// panic:` line".to_owned(),
                    ),
                    Ok(expected) => Outcome::Fail(expected),
                    Err(problem) => Outcome::Malformed(problem),
                },
            };
            Fixture {
                name,
                path,
                outcome,
                env: Vec::new(),
            }
        })
        .collect()
}

#[test]
fn pass() {
    check_all(&fixtures("pass"));
}

#[test]
fn fail() {
    check_all(&fixtures("fail"));
}

/// Input nested 100 000 groups deep crosses to the engine without exhausting
/// the stack. rustc itself needs a larger stack than its default to parse
/// such a file.
#[test]
fn deep_nesting() {
    const DEPTH: usize = 100_000;
    // One group a line keeps the source lines that diagnostics quote short.
    let (open, close) = ("(\n".repeat(DEPTH), ")".repeat(DEPTH));
    let dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join("ui-generated");
    fs::create_dir_all(&dir).unwrap();
    let stack = vec![("RUST_MIN_STACK", (256usize << 20).to_string())];
    let mut generated = Vec::new();
    let mut fixture = |name: &str, source: String, outcome: Outcome| {
        let path = dir.join(format!("{name}.rs"));
        fs::write(&path, source).unwrap();
        generated.push(Fixture {
            name: format!("generated/{name}"),
            path,
            outcome,
            env: stack.clone(),
        });
    };
    // The marker flags are read by path alone, so the deep arguments are
    // converted and then left alone.
    fixture(
        "deep_helper_attribute",
        format!(
            "use scrivet::Display;\n/// Deep\n#[derive(Display)]\n#[ignore_extra_doc_attributes{open}{close}]\npub struct S;\n\
             pub fn f() -> String {{ S.to_string() }}\n"
        ),
        Outcome::Pass,
    );
    // The parser refuses a type nested past its bound with a syntax error.
    fixture(
        "deep_field_type",
        format!("#![allow(unused_parens)]\nuse scrivet::Display;\n/// Deep\n#[derive(Display)]\npub struct S({open}u8{close});\n"),
        Outcome::Fail(vec![Expected::Error { message: "nesting too deep".to_owned(), range: None }]),
    );
    check_all(&generated);
}
