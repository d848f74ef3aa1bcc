//! Derives `Display` for a documented struct and enum and prints them.

use scrivet::Display;

/// Failed to read {path}: {reason}
#[derive(Display)]
struct ReadError {
    path: &'static str,
    reason: &'static str,
}

/// Configuration error
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum ConfigError {
    /// missing key `{0}`
    Missing(&'static str),
    /// line {line}: expected {expected:?}
    Syntax { line: usize, expected: char },
    #[scrivet("value {value} is out of range {min}..={max}")]
    OutOfRange { value: i64, min: i64, max: i64 },
}

/// {0:>5} ms elapsed
#[derive(Display)]
struct Elapsed<T>(T);

fn main() {
    println!(
        "{}",
        ReadError {
            path: "settings.toml",
            reason: "permission denied"
        }
    );
    println!("{}", ConfigError::Missing("port"));
    println!(
        "{}",
        ConfigError::Syntax {
            line: 3,
            expected: '='
        }
    );
    println!(
        "{}",
        ConfigError::OutOfRange {
            value: 70000,
            min: 1,
            max: 65535
        }
    );
    println!("{}", Elapsed(42));
}
