
#[scrivet(r#"raw {x} "quoted""#)]
struct Raw { x: Box<dyn Fn(u8) -> u8> }
